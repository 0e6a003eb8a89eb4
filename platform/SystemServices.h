#pragma once
// Small facilities of the device: the local date and time, a millisecond tick,
// a uniform random integer, the device id, the data folder, opening a link and
// sending the game to the background. The real one lives in the platform's
// backend.

#include <cstdint>
#include <filesystem>
#include <string>

namespace platform {

/// A local calendar date and time of day (month 1..12, day 1..31).
struct LocalDateTime {
    int year = 2000;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    bool operator==(const LocalDateTime&) const = default;
};

/// The device facilities every subsystem may ask for.
class ISystem {
public:
    virtual ~ISystem() = default;
    /// The local date and time now.
    virtual LocalDateTime Now() const = 0;
    /// Milliseconds since some fixed point; only differences mean anything.
    virtual std::int64_t TickMs() const = 0;
    /// A uniform random integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    virtual int RandomRange(int minInclusive, int maxExclusive) = 0;
    /// The device's unique id, made once and kept in the data folder.
    virtual std::string DeviceUniqueIdentifier() = 0;
    /// The writable folder of this game's own files.
    virtual std::filesystem::path DataFolder() const = 0;
    /// Opens a link with the device's opener; false (and a log line) when there is none.
    virtual bool OpenUrl(const std::string& url) = 0;
    /// Sends the application to the background (on a desktop: asks it to quit).
    virtual void MoveToBackground() = 0;
};

} // namespace platform
