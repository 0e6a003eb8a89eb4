#pragma once
// A button of the message box: its own action, then the box's reserve action
// (which hides the box), so every button closes the box after doing its part.

#include "screens/PopUpButton.h"

namespace HUD {

/// A message-box button.
class DialogButton : public platform::ComponentOf<DialogButton, PopUpButton> {
public:
    /// As PopUpButton::SetUp, with the action run after the click's own (may be empty).
    void SetUp(const std::string& title_name, bool interactable, std::function<void()> click_action,
               std::function<void()> reserve_action);
    void OnClick() override;

private:
    std::function<void()> reserve_;
};

} // namespace HUD
