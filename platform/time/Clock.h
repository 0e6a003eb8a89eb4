#pragma once
// Where frame time comes from: the steady clock of the machine (SteadyClock),
// or a virtual clock that tests and the headless harness move by hand
// (VirtualClock).

namespace platform {

/// A source of seconds; only differences mean anything.
class IClock {
public:
    virtual ~IClock() = default;
    /// Seconds since some fixed point.
    virtual double Seconds() const = 0;
};

} // namespace platform
