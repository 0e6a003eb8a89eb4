#include "platform/device/DeviceProfile.h"

namespace platform {

UnknownDeviceProfile::UnknownDeviceProfile(const std::string& name)
    : std::invalid_argument("Unknown device profile \"" + name +
                            "\" (known: " + DeviceProfileNames() + ")") {}

const std::vector<DeviceProfile>& DeviceProfiles() {
    // The phone's notch and its gesture bar stay out of the safe area. Densities: the phone
    // has about 440 pixels an inch, the tablet about 320, and a desktop screen about 160.
    static const std::vector<DeviceProfile> profiles = {
        {"phone", "tall phone with a notch, 1080x2340", 1080, 2340, {0, 132, 0, 48}, false, 2.75f},
        {"tablet", "tablet, 1536x2048", 1536, 2048, {}, false, 2.0f},
        {"desktop", "resizable desktop window, 1280x800", 1280, 800, {}, true, 1.0f},
    };
    return profiles;
}

const DeviceProfile& FindDeviceProfile(const std::string& name) {
    for (const DeviceProfile& p : DeviceProfiles())
        if (p.name == name)
            return p;
    throw UnknownDeviceProfile(name);
}

std::string DeviceProfileNames() {
    std::string names;
    for (const DeviceProfile& p : DeviceProfiles()) {
        if (!names.empty())
            names += ", ";
        names += p.name;
    }
    return names;
}

} // namespace platform
