#pragma once
// A clock advanced by the frame loop (or by a test, frame by frame): waiting
// actions fire when their time has come, end-of-frame actions when the frame ends.

#include <map>
#include <utility>
#include <vector>

#include "game/IGameClock.h"

namespace game {

/// The game's own frame-driven clock.
class FrameClock : public IGameClock {
public:
    TaskId After(double seconds, std::function<void()> action) override;
    TaskId AtEndOfFrame(std::function<void()> action) override;
    void Cancel(TaskId id) override;

    /// Moves time on by dt seconds and runs every wait that has come due, oldest due first.
    void Advance(double dt);
    /// Runs the end-of-frame actions queued so far; ones they queue wait for the next frame.
    void EndFrame();
    /// Seconds since the clock was made.
    double Now() const { return now; }
    /// Number of actions still waiting.
    std::size_t Pending() const { return timed.size() + endOfFrame.size(); }

private:
    struct Task {
        TaskId id;
        std::function<void()> action;
    };
    double now = 0.0;
    TaskId nextId = 1;
    std::multimap<double, Task> timed;
    std::vector<Task> endOfFrame;
    std::vector<Task> running; // the end-of-frame batch being run
};

} // namespace game
