/*
 * Ties one window to the orientation handler's turn event. Follow subscribes and reports the
 * current shape; Stop undoes it.
 */
#include "screens/WinOrientationListener.h"

#include "platform/world/Scene.h"
#include "table/orientation/DeviceOrientationHandler.h"

namespace UserWindow {

bool WinOrientationListener::Follow(const platform::Scene* scene,
                                    std::function<void(bool)> onTurn) {
    if (auto* handler = table::DeviceOrientationHandler::_instance) {
        if (!subscription_) {
            subscription_ = handler->OnVerticalOrientationWin.Add(std::move(onTurn));
            followed_ = handler;
        }
        return handler->isVertical;
    }
    // A square screen counts as upright.
    if (scene)
        return scene->ScreenSize().y >= scene->ScreenSize().x; // no handler: the shape
    return true;
}

void WinOrientationListener::Stop() {
    auto* handler = table::DeviceOrientationHandler::_instance;
    // The subscription number belongs to the handler that issued it; comparing pointers keeps it
    // from removing another listener on a successor.
    if (subscription_ && !table::DeviceOrientationHandler::destroyed && handler &&
        handler == followed_)
        handler->OnVerticalOrientationWin.Remove(subscription_);
    subscription_ = 0;
    followed_ = nullptr;
}

} // namespace UserWindow
