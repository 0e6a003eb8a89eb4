#pragma once
// A titled button of the in-place panels: its caption, whether it reacts, and
// the action a click runs.

#include "platform/scene/Component.h"

#include <functional>
#include <string>

namespace platform {
class Text;
}

namespace HUD {

/// A panel button (on a node with a platform button and a "Caption" text below it).
class PopUpButton : public platform::ComponentOf<PopUpButton> {
public:
    platform::Text* title = nullptr; ///< the caption

    /// Caption, whether a click reacts, and what it runs (may be empty).
    void SetUp(const std::string& title_name, bool interactable,
               std::function<void()> click_action);
    /// Shows or hides the button.
    void SetActive(bool active);
    /// A click: the action, when the button reacts.
    virtual void OnClick();

    void Start() override;

protected:
    bool interactable_ = true;
    std::function<void()> click_;
    bool listening_ = false;
};

} // namespace HUD
