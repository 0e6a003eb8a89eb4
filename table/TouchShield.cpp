/*
 * Shows a node in front of its siblings and runs the stored action when it is pressed.
 */
#include "table/TouchShield.h"

#include "platform/scene/Node.h"

namespace table {

void TouchShield::Raise(std::function<void()> onTouch) {
    action = std::move(onTouch);
    GetNode().SetAsLastSibling();
    GetNode().SetActive(true);
}

void TouchShield::Lower() {
    action = nullptr;
    GetNode().SetActive(false);
}

bool TouchShield::Raised() const {
    return GetNode().ActiveSelf();
}

void TouchShield::OnPointerDown(platform::PointerEventData&) {
    if (action) {
        // The copy stays alive if the action calls Lower, which clears the member.
        auto run = action;
        run();
    }
}

} // namespace table
