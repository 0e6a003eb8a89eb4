/*
 * Decides which way the screen stands and tells the listeners. Start and Update read an
 * orientation, fixed by the setting or taken from the sensor, and pass it to ApplyOrientation,
 * which asks the device for it and raises the events. Screens find the handler through _instance,
 * set by the constructor.
 */
#include "table/orientation/DeviceOrientationHandler.h"

#include "platform/device/IDevice.h"
#include "storage/GameSettings.h"

namespace table {

using platform::DeviceOrientation;

DeviceOrientationHandler* DeviceOrientationHandler::_instance = nullptr;
bool DeviceOrientationHandler::destroyed = false;

DeviceOrientationHandler::DeviceOrientationHandler(platform::IDevice& device,
                                                   const storage::GameSettings& settings)
    : device_(device), settings_(settings) {
    _instance = this;
    // Clears the mark an earlier handler left; otherwise screens would skip unsubscribing from
    // this one.
    destroyed = false;
}

DeviceOrientationHandler::~DeviceOrientationHandler() {
    if (_instance == this)
        _instance = nullptr;
    destroyed = true;
}

bool DeviceOrientationHandler::Allowed(DeviceOrientation o) {
    return platform::IsUpright(o) || platform::IsLying(o);
}

DeviceOrientation DeviceOrientationHandler::deviceOrientation() const {
    switch (settings_.orientationType) {
    case storage::GameSettings::OrientationType::Portrait:
        // Must equal what ApplyOrientation stores for this setting, or Update would see a
        // difference and apply it over and over.
        return DeviceOrientation::PortraitUpsideDown;
    case storage::GameSettings::OrientationType::LandSpace:
        return DeviceOrientation::LandscapeLeft;
    default:
        return device_.SensorOrientation();
    }
}

void DeviceOrientationHandler::ApplyOrientation(DeviceOrientation o) {
    localTimer = 0;
    switch (settings_.orientationType) {
    case storage::GameSettings::OrientationType::Auto:
        currentOrientation = o;
        device_.RequestScreenOrientation(o);
        break;
    case storage::GameSettings::OrientationType::Portrait:
        currentOrientation = DeviceOrientation::PortraitUpsideDown;
        device_.RequestScreenOrientation(DeviceOrientation::Portrait);
        break;
    case storage::GameSettings::OrientationType::LandSpace:
        currentOrientation = DeviceOrientation::LandscapeLeft;
        device_.RequestScreenOrientation(DeviceOrientation::LandscapeLeft);
        break;
    }
    if (prevOrientation != currentOrientation) {
        prevOrientation = currentOrientation;
        if (requestVideo)
            requestVideo();
    }
    OnDeviceOrientationChanged.Raise(currentOrientation);
    OnScreenOrientationChanged.Raise(currentOrientation);
    // Set before the two upright events because CanvasSmartOrientation reads it back while
    // handling them; listeners of the two events above still see the former value.
    isVertical = platform::IsUpright(currentOrientation);
    OnVerticalOrientationChanged.Raise(isVertical);
    OnVerticalOrientationWin.Raise(isVertical);
}

void DeviceOrientationHandler::Start() {
    const DeviceOrientation o = deviceOrientation();
    // A reading that is neither upright nor lying becomes Portrait here, while Update ignores it
    // and keeps the current state.
    ApplyOrientation(Allowed(o) ? o : DeviceOrientation::Portrait);
    prevOrientation = currentOrientation;
}

void DeviceOrientationHandler::Update(float dt) {
    // Each apply zeroes the timer, so a new change waits out the delay; after that the orientation
    // is polled every frame.
    if (localTimer < DELAY_IN_SECONDS) {
        localTimer += dt;
        return;
    }
    const DeviceOrientation o = deviceOrientation();
    if (Allowed(o) && o != currentOrientation)
        ApplyOrientation(o);
}

} // namespace table
