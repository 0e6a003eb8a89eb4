/*
 * Ties a component to the handler's upright event; the id kept at start is what the removal at
 * destruction needs.
 */
#include "table/orientation/OrientationFollower.h"

#include "table/orientation/DeviceOrientationHandler.h"

namespace table {

bool OrientationFollower::HandlerUpright() {
    auto* h = DeviceOrientationHandler::_instance;
    return !h || h->isVertical;
}

void OrientationFollower::Start() {
    if (auto* h = DeviceOrientationHandler::_instance)
        subscription_ =
            h->OnVerticalOrientationChanged.Add([this](bool v) { OnVerticalChanged(v); });
    // Adding a listener does not call it, so the current state is applied by hand here.
    OnVerticalChanged(HandlerUpright());
}

void OrientationFollower::OnDestroy() {
    // Ids start at 1, so 0 means nothing was subscribed.
    if (!DeviceOrientationHandler::destroyed && DeviceOrientationHandler::_instance &&
        subscription_)
        DeviceOrientationHandler::_instance->OnVerticalOrientationChanged.Remove(subscription_);
    subscription_ = 0;
}

} // namespace table
