#pragma once
// The device facilities in a browser: local time from the C library (the
// browser's time zone), ticks from the page's clock, a generator seeded from the
// browser's randomness, the device id kept in localStorage, links opened in a
// new tab; a page cannot send itself to the background, so that is only logged.

#include "platform/SystemServices.h"

#include <random>

namespace platform {

/// ISystem for the web build.
class WebSystem : public ISystem {
public:
    /// The localStorage key of the device id.
    static constexpr const char* kDeviceIdKey = "solitaire.deviceId";

    explicit WebSystem(std::filesystem::path dataFolder);

    LocalDateTime Now() const override;
    std::int64_t TickMs() const override;
    int RandomRange(int minInclusive, int maxExclusive) override;
    std::string DeviceUniqueIdentifier() override;
    std::filesystem::path DataFolder() const override { return dataFolder_; }
    bool OpenUrl(const std::string& url) override;
    void MoveToBackground() override;

private:
    std::filesystem::path dataFolder_;
    std::mt19937 random_;
    std::string deviceId_;
};

} // namespace platform
