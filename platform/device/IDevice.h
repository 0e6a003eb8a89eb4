#pragma once
// What the game may ask of the device it runs on: the screen size, how the
// device is held, the orientation the screen shows (and a request to change
// it), the safe area clear of notches and system bars, and the screen's density.

#include "platform/device/DeviceOrientation.h"
#include "platform/render/Renderer.h"

namespace platform {

/// The least height and width of a control a finger must hit, in dp.
inline constexpr float kMinTouchDp = 48;

/// The device facilities of the screen.
class IDevice {
public:
    virtual ~IDevice() = default;
    /// Screen width in pixels.
    virtual int ScreenWidth() const = 0;
    /// Screen height in pixels.
    virtual int ScreenHeight() const = 0;
    /// How the device is held (the orientation sensor's reading).
    virtual DeviceOrientation SensorOrientation() const = 0;
    /// The orientation the screen shows now.
    virtual DeviceOrientation ScreenOrientation() const = 0;
    /// Asks the screen to show an orientation (1..4; other values are ignored).
    virtual void RequestScreenOrientation(DeviceOrientation orientation) = 0;
    /// The part of the screen clear of cut-outs, in screen pixels (y down).
    virtual RectI SafeArea() const = 0;
    /// Screen pixels in one density-independent pixel (dp, 1/160 inch).
    virtual float PixelsPerDp() const { return 1.0f; }
};

} // namespace platform
