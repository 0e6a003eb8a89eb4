#pragma once
// A device made from a profile: the window is its screen. Turning the
// simulated device changes the sensor reading only; the screen turns when the
// game asks for the new orientation (as a phone does), and the window then
// swaps its width and height. A resizable desktop window is "held" the way its
// shape says. The cut-outs of the upright screen turn with the screen.

#include "platform/device/DeviceProfile.h"
#include "platform/device/IDevice.h"

#include <optional>

namespace platform {

/// A window's size in pixels.
struct ScreenSize {
    int width = 0, height = 0;
    bool operator==(const ScreenSize&) const = default;
};

/// IDevice over a window shaped by a device profile.
class ScreenDevice : public IDevice {
public:
    /// A device showing the profile's screen in its start orientation.
    explicit ScreenDevice(const DeviceProfile& profile);

    /// The profile this device was made from.
    const DeviceProfile& Profile() const { return profile_; }

    int ScreenWidth() const override { return size_.width; }
    int ScreenHeight() const override { return size_.height; }
    DeviceOrientation SensorOrientation() const override;
    DeviceOrientation ScreenOrientation() const override { return screen_; }
    void RequestScreenOrientation(DeviceOrientation orientation) override;
    RectI SafeArea() const override;
    float PixelsPerDp() const override { return profile_.pixelsPerDp; }

    /// The cut-outs of the screen as it is turned now.
    SafeInsets CurrentInsets() const;

    /// Turns the simulated device a quarter turn counter-clockwise (the sensor
    /// reads Portrait, LandscapeLeft, PortraitUpsideDown, LandscapeRight in turn).
    void TurnDevice();
    /// Sets what the sensor reads (any value, Unknown and FaceUp included).
    void SetSensorOrientation(DeviceOrientation orientation);

    /// The window now has this size (the player resized it, or a turn was applied).
    void OnWindowResized(int width, int height);
    /// The cut-outs as the screen measures them now, for the screen as it is turned now (a
    /// browser's page reports them so); later turns turn them as they do the profile's.
    void SetCurrentInsets(const SafeInsets& insets);
    /// The window size the device wants after a turn, once; nullopt when none is pending.
    std::optional<ScreenSize> TakeWindowSizeRequest();

private:
    DeviceProfile profile_;
    ScreenSize size_;
    DeviceOrientation screen_;
    DeviceOrientation held_;
    std::optional<ScreenSize> pending_;
};

} // namespace platform
