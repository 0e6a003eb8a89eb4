#pragma once
// Turns a clock into frame times for the main loop: each frame's time is
// clamped (a stall of minutes counts as one short frame), and while paused
// (window hidden, game in the background) no time passes at all.

#include "platform/time/Clock.h"

namespace platform {

/// Frame times from a clock, clamped and pausable.
class FrameTimer {
public:
    /// Longest frame time handed out, in seconds.
    static constexpr double kMaxFrame = 0.1;

    /// Measures frames on this clock (which must outlive the timer).
    explicit FrameTimer(const IClock& clock) : clock_(clock), last_(clock.Seconds()) {}

    /// Seconds since the previous call, clamped to [0, kMaxFrame]; 0 while paused.
    double NextFrame() {
        const double now = clock_.Seconds();
        double dt = now - last_;
        last_ = now;
        if (paused_ || !(dt > 0))
            return 0;
        return dt > kMaxFrame ? kMaxFrame : dt;
    }
    /// Stops or restarts time; the paused stretch is skipped when it resumes.
    void SetPaused(bool paused) {
        if (paused_ && !paused)
            last_ = clock_.Seconds();
        paused_ = paused;
    }
    /// True while paused.
    bool Paused() const { return paused_; }

private:
    const IClock& clock_;
    double last_;
    bool paused_ = false;
};

} // namespace platform
