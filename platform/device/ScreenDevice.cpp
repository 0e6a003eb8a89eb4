#include "platform/device/ScreenDevice.h"

#include <utility>

namespace platform {

namespace {

// The upright screen's insets for a screen turned to o.
SafeInsets TurnInsets(const SafeInsets& upright, DeviceOrientation o) {
    switch (o) {
    case DeviceOrientation::PortraitUpsideDown:
        return {upright.right, upright.bottom, upright.left, upright.top};
    case DeviceOrientation::LandscapeLeft: // the device's top edge is on the left
        return {upright.top, upright.right, upright.bottom, upright.left};
    case DeviceOrientation::LandscapeRight: // the device's top edge is on the right
        return {upright.bottom, upright.left, upright.top, upright.right};
    default:
        return upright;
    }
}

bool IsScreenOrientation(DeviceOrientation o) {
    return IsUpright(o) || IsLying(o);
}

} // namespace

ScreenDevice::ScreenDevice(const DeviceProfile& profile)
    : profile_(profile), size_{profile.width, profile.height},
      screen_(OrientationOfShape(profile.width, profile.height)), held_(screen_) {}

DeviceOrientation ScreenDevice::SensorOrientation() const {
    // Nobody turns a desktop window in their hands: its shape is the reading.
    if (profile_.resizable)
        return OrientationOfShape(size_.width, size_.height);
    return held_;
}

void ScreenDevice::RequestScreenOrientation(DeviceOrientation orientation) {
    if (!IsScreenOrientation(orientation))
        return;
    if (IsUpright(orientation) != IsUpright(OrientationOfShape(size_.width, size_.height))) {
        pending_ = ScreenSize{size_.height, size_.width};
        std::swap(size_.width, size_.height);
    }
    screen_ = orientation;
}

SafeInsets ScreenDevice::CurrentInsets() const {
    // Insets are given for the device's own upright screen; a desktop window has none.
    return TurnInsets(profile_.insets, screen_);
}

RectI ScreenDevice::SafeArea() const {
    const SafeInsets in = CurrentInsets();
    return {in.left, in.top, size_.width - in.left - in.right, size_.height - in.top - in.bottom};
}

void ScreenDevice::TurnDevice() {
    switch (held_) {
    case DeviceOrientation::Portrait:
        held_ = DeviceOrientation::LandscapeLeft;
        break;
    case DeviceOrientation::LandscapeLeft:
        held_ = DeviceOrientation::PortraitUpsideDown;
        break;
    case DeviceOrientation::PortraitUpsideDown:
        held_ = DeviceOrientation::LandscapeRight;
        break;
    default:
        held_ = DeviceOrientation::Portrait;
        break;
    }
}

void ScreenDevice::SetSensorOrientation(DeviceOrientation orientation) {
    held_ = orientation;
}

void ScreenDevice::OnWindowResized(int width, int height) {
    size_ = {width, height};
    // A window dragged into the other shape shows the other orientation.
    if (IsUpright(screen_) != IsUpright(OrientationOfShape(width, height)))
        screen_ = OrientationOfShape(width, height);
}

void ScreenDevice::SetCurrentInsets(const SafeInsets& insets) {
    // kept as the upright screen's: the turn that undoes the screen's own
    DeviceOrientation back = screen_;
    if (screen_ == DeviceOrientation::LandscapeLeft)
        back = DeviceOrientation::LandscapeRight;
    else if (screen_ == DeviceOrientation::LandscapeRight)
        back = DeviceOrientation::LandscapeLeft;
    profile_.insets = TurnInsets(insets, back);
}

std::optional<ScreenSize> ScreenDevice::TakeWindowSizeRequest() {
    return std::exchange(pending_, std::nullopt);
}

} // namespace platform
