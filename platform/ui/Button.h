#pragma once
// A button: tinted while pressed, calls its listeners when clicked (pressed
// and released over it without dragging). Its node needs a hit-testable
// graphic (usually the button's own image) to be pressed at all.

#include "platform/events/EventHandlers.h"
#include "platform/scene/Component.h"
#include "platform/ui/Graphic.h"

#include <functional>
#include <vector>

namespace platform {

/// A clickable element.
class Button : public ComponentOf<Button>,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
public:
    Color normalTint{255, 255, 255, 255};   ///< target colour at rest
    Color pressedTint{200, 200, 200, 255};  ///< target colour while pressed
    Color disabledTint{160, 160, 160, 128}; ///< target colour while not interactable

    /// Adds a listener called on every click.
    void AddListener(std::function<void()> listener);
    /// Removes every listener.
    void RemoveAllListeners() { listeners_.clear(); }
    /// Calls the listeners as a click would (when interactable); each is guarded.
    void Click();
    /// True when the button reacts to the player.
    bool Interactable() const { return interactable_; }
    /// Makes the button react or not (the target shows the disabled tint).
    void SetInteractable(bool on);
    /// The graphic tinted by the button's state (default: the first graphic on its node).
    void SetTarget(Graphic* graphic);

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnPointerClick(PointerEventData& event) override;
    void OnCloned(const CloneMap& map) override;

private:
    void Tint(Color color);
    Graphic* Target() const;

    std::vector<std::function<void()>> listeners_;
    bool interactable_ = true;
    ComponentRef<Graphic> target_;
};

} // namespace platform
