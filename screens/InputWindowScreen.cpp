/*
 * Fills an input dialog's nodes, found by name, and hands the edited text to the caller. Init must
 * come before Build, which makes the buttons from the list Init has kept.
 */
#include "screens/InputWindowScreen.h"

#include "platform/scene/Node.h"
#include "platform/ui/InputField.h"
#include "screens/ResultButtonIniter.h"
#include "screens/ResultTextLineIniter.h"

namespace UserWindow {

namespace {
// Null when the node or its field component is missing; the callers then leave the field alone.
platform::InputField* Field(platform::Node& root) {
    platform::Node* n = root.FindDescendant("Input");
    return n ? n->GetComponent<platform::InputField>() : nullptr;
}
} // namespace

void InputWindowScreen::Init(const std::string& head, const std::string& input,
                             const std::string& hint, const std::vector<ResultButtonData>& buttons,
                             std::function<void(const std::string&)> inputCallback,
                             const InputRules& rules) {
    buttons_ = buttons;
    inputCallback_ = std::move(inputCallback);
    SetTextOf(GetNode(), "Head", head);
    SetTextOf(GetNode(), "Hint", hint);
    SetTextOf(GetNode(), "Note", rules.note);
    // An empty note hides its line.
    ShowNode(GetNode(), "Note", !rules.note.empty());
    if (auto* f = Field(GetNode())) {
        // the rules first: the text given is cut to them as well
        f->SetFilter(rules.filter);
        f->SetCharacterLimit(rules.characterLimit);
        f->SetText(input);
    }
}

void InputWindowScreen::Build() {
    if (platform::Node* row = GetNode().FindDescendant("Buttons"))
        BuildButtons(*row, buttons_);
}

// Without a field or a callback nothing happens.
void InputWindowScreen::OnEndEdit() {
    if (auto* f = Field(GetNode()); f && inputCallback_)
        inputCallback_(f->GetText());
}

// Only the text goes; this method doesn't run inputCallback_ itself, so the caller gets the empty
// text from OnEndEdit.
void InputWindowScreen::OnDelete() {
    if (auto* f = Field(GetNode()))
        f->SetText("");
}

} // namespace UserWindow
