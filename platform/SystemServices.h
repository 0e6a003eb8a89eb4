#pragma once
// Small facilities of the device: the local date and time, a millisecond tick,
// a uniform random integer, the device id, the data folder, opening a link and
// sending the game to the background. The real one lives in the platform's
// backend; FakeSystem serves tests with fixed, settable answers.

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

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

/// A system with answers a test sets: a fixed date, a settable tick, a seeded generator.
class FakeSystem : public ISystem {
public:
    LocalDateTime now;
    std::int64_t tickMs = 0;
    std::string deviceId = "0123456789abcdef";
    std::filesystem::path dataFolder;
    std::vector<std::string> openedUrls;
    int backgroundRequests = 0;
    std::mt19937 random{12345u};

    LocalDateTime Now() const override { return now; }
    std::int64_t TickMs() const override { return tickMs; }
    int RandomRange(int minInclusive, int maxExclusive) override {
        if (maxExclusive <= minInclusive)
            return minInclusive;
        return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(random);
    }
    std::string DeviceUniqueIdentifier() override { return deviceId; }
    std::filesystem::path DataFolder() const override { return dataFolder; }
    bool OpenUrl(const std::string& url) override {
        openedUrls.push_back(url);
        return true;
    }
    void MoveToBackground() override { ++backgroundRequests; }
};

} // namespace platform
