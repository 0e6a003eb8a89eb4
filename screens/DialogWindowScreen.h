#pragma once
// The message dialog: a heading, a text and the caller's buttons.

#include "game/UserWindow.h"
#include "platform/scene/Component.h"

#include <string>
#include <vector>

namespace UserWindow {

/// The content of a dialog window (nodes "Head", "Info", "Buttons").
class DialogWindowScreen : public platform::ComponentOf<DialogWindowScreen> {
public:
    /// Keeps the content.
    void Init(const std::string& head, const std::string& info,
              const std::vector<ResultButtonData>& buttons);
    /// Writes the texts and makes the buttons.
    void Build();
    /// The action of the dialog's cancelling button (skin 2), or empty.
    std::function<void()> CancelAction() const;

private:
    std::string head_, info_;
    std::vector<ResultButtonData> buttons_;
};

} // namespace UserWindow
