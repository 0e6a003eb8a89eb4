#pragma once
// A system with answers a test sets: a fixed date, a settable tick, a seeded
// generator, and a record of the links opened and the trips to the background.

#include "platform/SystemServices.h"

#include <random>
#include <string>
#include <vector>

namespace testutil {

/// A system with answers a test sets: a fixed date, a settable tick, a seeded generator.
class FakeSystem : public platform::ISystem {
public:
    platform::LocalDateTime now;
    std::int64_t tickMs = 0;
    std::string deviceId = "0123456789abcdef";
    std::filesystem::path dataFolder;
    std::vector<std::string> openedUrls;
    int backgroundRequests = 0;
    std::mt19937 random{12345u};

    platform::LocalDateTime Now() const override { return now; }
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

} // namespace testutil
