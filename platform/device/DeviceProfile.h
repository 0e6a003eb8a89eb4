#pragma once
// The screens the game can be shown on without a phone: a tall phone with a
// notch, a tablet and a desktop window. A profile is chosen by name on the
// command line; sizes are the device's upright pixels.

#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

/// Pixels lost to cut-outs and system bars on each edge of an upright screen.
struct SafeInsets {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const SafeInsets&) const = default;
};

/// One named screen the game can run on.
struct DeviceProfile {
    std::string name;        ///< the option value ("phone", "tablet", "desktop")
    std::string description; ///< one line for the option's help text
    int width = 0;           ///< pixels across when the screen is in its start orientation
    int height = 0;          ///< pixels down when the screen is in its start orientation
    SafeInsets insets;       ///< cut-outs of the upright screen
    bool resizable = false;  ///< a desktop window the player may resize
    float pixelsPerDp = 1;   ///< screen pixels in one density-independent pixel (1/160 inch)
};

/// Raised for a profile name that is not known; the text lists the known ones.
class UnknownDeviceProfile : public std::invalid_argument {
public:
    explicit UnknownDeviceProfile(const std::string& name);
};

/// Every built-in profile, the default first.
const std::vector<DeviceProfile>& DeviceProfiles();

/// The profile of this name; raises UnknownDeviceProfile.
const DeviceProfile& FindDeviceProfile(const std::string& name);

/// The known names joined by ", " (for help and error texts).
std::string DeviceProfileNames();

} // namespace platform
