#pragma once
// A clock that moves only when told to: tests and the headless harness step
// frame time by hand with it.

#include "platform/time/Clock.h"

namespace platform {

/// A clock that moves only when told to.
class VirtualClock : public IClock {
public:
    double Seconds() const override { return now_; }
    /// Moves the clock forward by seconds.
    void Advance(double seconds) { now_ += seconds; }

private:
    double now_ = 0;
};

} // namespace platform
