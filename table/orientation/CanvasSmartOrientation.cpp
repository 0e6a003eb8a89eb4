/*
 * Applies an upright or lying state to a screen: canvas matching first, then which nodes show,
 * then the derived class's layout. Start subscribes to the orientation handler and applies the
 * current state at once, later events run the same path, and OnDestroy unsubscribes.
 */
#include "table/orientation/CanvasSmartOrientation.h"

#include "platform/scene/Canvas.h"
#include "platform/scene/Node.h"
#include "table/orientation/DeviceOrientationHandler.h"

namespace table {

namespace {
bool Upright() {
    auto* h = DeviceOrientationHandler::_instance;
    // Without a handler the screen counts as upright.
    return !h || h->isVertical;
}
} // namespace

void CanvasSmartOrientation::Start() {
    if (auto* h = DeviceOrientationHandler::_instance)
        subscription_ =
            h->OnVerticalOrientationChanged.Add([this](bool v) { ChangeCanvasMatching(v); });
    ChangeCanvasMatching(Upright());
}

void CanvasSmartOrientation::OnDestroy() {
    // The handler may be gone before the screen, so both marks are tested before it is used.
    if (!DeviceOrientationHandler::destroyed && DeviceOrientationHandler::_instance &&
        subscription_)
        DeviceOrientationHandler::_instance->OnVerticalOrientationChanged.Remove(subscription_);
    subscription_ = 0;
}

void CanvasSmartOrientation::ChangeCanvasMatching(bool vert) {
    if (canvas) {
        float match = 0;
        if (!vert) {
            switch (landscapeMatching) {
            case LandscapeMatchingMode::HEIGHT:
                match = 1;
                break;
            case LandscapeMatchingMode::AS_PORTRAIT:
                // Asks the handler, not vert. The handler sets isVertical before raising the
                // event, so a lying change gives 1.
                match = Upright() ? 0.0f : 1.0f;
                break;
            default:
                match = 0;
            }
        }
        canvas->matchWidthOrHeight = match;
        canvas->Apply();
    }
    // Nodes are switched before the layout runs, so it finds the right ones active.
    UpdateObjects(vert);
    OnDeviceOrientationChanged(vert);
}

void CanvasSmartOrientation::UpdateObjects(bool isPort) {
    for (const auto& n : portraitOnlyObjects)
        if (platform::Node* node = n.Get())
            node->SetActive(isPort);
    for (const auto& n : landscapeOnlyObjects)
        if (platform::Node* node = n.Get())
            node->SetActive(!isPort);
}

void CanvasSmartOrientation::Refresh() {
    const bool v = Upright();
    UpdateObjects(v);
    OnDeviceOrientationChanged(v);
}

} // namespace table
