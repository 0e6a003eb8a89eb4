#pragma once
// The machine's steady clock as the frame loop's source of time.

#include "platform/time/Clock.h"

#include <chrono>

namespace platform {

/// The machine's steady clock.
class SteadyClock : public IClock {
public:
    double Seconds() const override {
        using namespace std::chrono;
        return duration<double>(steady_clock::now().time_since_epoch()).count();
    }
};

} // namespace platform
