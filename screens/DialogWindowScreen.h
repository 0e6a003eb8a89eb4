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
    /// The action of the dialog's cancelling button, or empty when no button cancels. A button
    /// cancels by what it says ("Cancel", "Close", "Later", "Back"), whatever its skin: the skins
    /// only colour the buttons, and a confirming button may wear the cancelling colour.
    std::function<void()> CancelAction() const;
    /// The button backs out of the dialog without doing what it asks.
    static bool IsCancelling(const ResultButtonData& button);

private:
    std::string head_, info_;
    std::vector<ResultButtonData> buttons_;
};

} // namespace UserWindow
