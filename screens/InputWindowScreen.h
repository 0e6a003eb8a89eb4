#pragma once
// The input dialog: a heading, an edit field with its hint and the caller's buttons.

#include "game/UserWindow.h"
#include "platform/scene/Component.h"
#include "platform/ui/InputField.h"

#include <functional>
#include <string>
#include <vector>

namespace UserWindow {

/// What the field of an input window takes, and the note shown under it.
struct InputRules {
    platform::InputField::Filter filter = platform::InputField::Filter::None;
    int characterLimit = 20; ///< the most characters the field takes
    std::string note;        ///< a small line under the field ("": none)
};

/// The content of an input window (nodes "Head", "Input", "Hint", "Buttons").
class InputWindowScreen : public platform::ComponentOf<InputWindowScreen> {
public:
    /// Keeps the content and writes the heading, the field and the hint at once.
    void Init(const std::string& head, const std::string& input, const std::string& hint,
              const std::vector<ResultButtonData>& buttons,
              std::function<void(const std::string&)> inputCallback,
              const InputRules& rules = {});
    /// Makes the buttons.
    void Build();
    /// The end of editing: the callback gets the field's text.
    void OnEndEdit();
    /// The clear control: empties the field.
    void OnDelete();

private:
    std::vector<ResultButtonData> buttons_;
    std::function<void(const std::string&)> inputCallback_;
};

} // namespace UserWindow
