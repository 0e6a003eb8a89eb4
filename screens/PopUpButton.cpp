/*
 * Runs the action of a panel button when it is clicked. One listener is attached per button and
 * reads the stored action at click time, so SetUp can be called repeatedly without adding
 * listeners.
 */
#include "screens/PopUpButton.h"

#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/DialogButton.h"

namespace HUD {

void PopUpButton::Start() {
    if (listening_)
        return;
    if (auto* button = GetNode().GetComponent<platform::Button>()) {
        // OnClick is virtual, so the same listener also reaches DialogButton's version.
        button->AddListener([this] { OnClick(); });
        listening_ = true;
    }
}

void PopUpButton::SetUp(const std::string& title_name, bool interactable,
                        std::function<void()> click_action) {
    Start(); // the first set-up may come before the scene starts the button
    if (title)
        title->SetText(title_name);
    interactable_ = interactable;
    click_ = std::move(click_action);
    if (auto* button = GetNode().GetComponent<platform::Button>())
        button->SetInteractable(interactable);
}

void PopUpButton::SetActive(bool active) {
    GetNode().SetActive(active);
}

void PopUpButton::OnClick() {
    if (interactable_ && click_) {
        std::function<void()> action = click_; // it may set the button up again
        action();
    }
}

void DialogButton::SetUp(const std::string& title_name, bool interactable,
                         std::function<void()> click_action, std::function<void()> reserve_action) {
    PopUpButton::SetUp(title_name, interactable, std::move(click_action));
    reserve_ = std::move(reserve_action);
}

void DialogButton::OnClick() {
    if (!interactable_)
        return;
    // Copied before the first action runs, since that action may set the button up again; the
    // reserve action of the clicked set-up still follows, even when the first action is empty.
    std::function<void()> reserve = reserve_;
    PopUpButton::OnClick();
    if (reserve)
        reserve();
}

} // namespace HUD
