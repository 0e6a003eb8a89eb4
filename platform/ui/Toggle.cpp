/*
 * Keeps an on/off state, shows or hides the mark node to match, and reports changes to listeners.
 * Clicks go through SetIsOn, which updates state and mark before any listener runs.
 */
#include "platform/ui/Toggle.h"

#include "platform/Log.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Node.h"

namespace platform {

void Toggle::SetIsOn(bool on, bool notify) {
    if (isOn_ == on)
        return;
    isOn_ = on;
    ShowMark();
    if (!notify)
        return;
    // A copy, so a listener may add or remove listeners during the calls without upsetting the
    // loop.
    const auto listeners = listeners_;
    for (const auto& l : listeners) {
        try {
            if (l)
                l(on);
        } catch (const std::exception& e) {
            LogError("ui", "toggle '{}': {}", GetNode().Name(), e.what());
        }
    }
}

void Toggle::AddListener(std::function<void(bool)> listener) {
    listeners_.push_back(std::move(listener));
}

void Toggle::SetMark(Node* mark) {
    mark_ = mark ? mark->Ref() : NodeRef{};
    ShowMark();
}

void Toggle::ShowMark() const {
    if (Node* m = mark_.Get())
        m->SetActive(isOn_);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (interactable_)
        SetIsOn(!isOn_);
}

void Toggle::OnCloned(const CloneMap& map) {
    mark_ = map.Map(mark_);
}

} // namespace platform
