#pragma once
// A device double: the screen size and the sensor are set by the test, the
// screen turns at once when asked, and the safe area is the whole screen unless
// the test sets one.

#include "platform/device/IDevice.h"

#include <optional>

namespace testutil {

class FakeDevice : public platform::IDevice {
public:
    int w = 1080, h = 2340;
    platform::DeviceOrientation sensor = platform::DeviceOrientation::Portrait;
    platform::DeviceOrientation screen = platform::DeviceOrientation::Portrait;
    std::optional<platform::RectI> safe; ///< none: the whole screen

    int ScreenWidth() const override { return w; }
    int ScreenHeight() const override { return h; }
    platform::DeviceOrientation SensorOrientation() const override { return sensor; }
    platform::DeviceOrientation ScreenOrientation() const override { return screen; }
    void RequestScreenOrientation(platform::DeviceOrientation o) override { screen = o; }
    platform::RectI SafeArea() const override { return safe.value_or(platform::RectI{0, 0, w, h}); }
};

} // namespace testutil
