/*
 * Turns pointer events into tints and listener calls. Pressing and releasing only recolour the
 * target graphic; the click event runs the listeners through Click, which code can also call
 * directly. The interactable_ flag gates both the pressed tint and the click.
 */
#include "platform/ui/Button.h"

#include "platform/Log.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Node.h"

namespace platform {

void Button::AddListener(std::function<void()> listener) {
    listeners_.push_back(std::move(listener));
}

void Button::Click() {
    if (!interactable_)
        return;
    // A copy: a listener may add listeners or destroy the button's window.
    const auto listeners = listeners_;
    for (const auto& l : listeners) {
        // Caught per listener, so one that throws does not keep the later ones from running.
        try {
            if (l)
                l();
        } catch (const std::exception& e) {
            LogError("ui", "button '{}': {}", GetNode().Name(), e.what());
        }
    }
}

void Button::SetInteractable(bool on) {
    interactable_ = on;
    Tint(on ? normalTint : disabledTint);
}

void Button::SetTarget(Graphic* graphic) {
    target_ = graphic ? ComponentRef<Graphic>(graphic, graphic->GetNode().Ref())
                      : ComponentRef<Graphic>{};
}

Graphic* Button::Target() const {
    if (Graphic* g = target_.Get())
        return g;
    // With no live target set, the graphic on the button's own node is used.
    return GetNode().GetComponent<Graphic>();
}

void Button::Tint(Color color) {
    if (Graphic* g = Target())
        g->SetColor(color);
}

void Button::OnPointerDown(PointerEventData&) {
    if (interactable_)
        Tint(pressedTint);
}

void Button::OnPointerUp(PointerEventData&) {
    // The button may have been disabled during the press, so the flag is read again here.
    Tint(interactable_ ? normalTint : disabledTint);
}

void Button::OnPointerClick(PointerEventData&) {
    Click();
}

void Button::OnCloned(const CloneMap& map) {
    target_ = map.Map(target_);
}

} // namespace platform
