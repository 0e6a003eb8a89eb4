#pragma once
// Where frame time comes from: the steady clock of the machine, or a virtual
// clock that tests and the headless harness move by hand.

#include <chrono>

namespace platform {

/// A source of seconds; only differences mean anything.
class IClock {
public:
    virtual ~IClock() = default;
    /// Seconds since some fixed point.
    virtual double Seconds() const = 0;
};

/// The machine's steady clock.
class SteadyClock : public IClock {
public:
    double Seconds() const override {
        using namespace std::chrono;
        return duration<double>(steady_clock::now().time_since_epoch()).count();
    }
};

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
