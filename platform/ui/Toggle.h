#pragma once
// A toggle: a click flips it; the mark node is shown exactly while it is on.

#include "platform/events/EventHandlers.h"
#include "platform/scene/Component.h"
#include "platform/scene/NodeRef.h"

#include <functional>
#include <vector>

namespace platform {

/// An on/off switch.
class Toggle : public ComponentOf<Toggle>, public IPointerClickHandler {
public:
    /// True while on.
    bool IsOn() const { return isOn_; }
    /// Switches on or off; listeners hear of a change unless notify is false.
    void SetIsOn(bool on, bool notify = true);
    /// Adds a listener called with the new state after every change.
    void AddListener(std::function<void(bool)> listener);
    /// Removes every listener.
    void RemoveAllListeners() { listeners_.clear(); }
    /// The node shown while on (a check mark).
    void SetMark(Node* mark);
    /// True when the toggle reacts to the player.
    bool Interactable() const { return interactable_; }
    /// Makes the toggle react or not.
    void SetInteractable(bool on) { interactable_ = on; }

    void OnPointerClick(PointerEventData& event) override;
    void OnCloned(const CloneMap& map) override;

private:
    void ShowMark() const;

    bool isOn_ = false;
    bool interactable_ = true;
    NodeRef mark_;
    std::vector<std::function<void(bool)>> listeners_;
};

} // namespace platform
