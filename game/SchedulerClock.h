#pragma once
// The waits of play on the platform's scene scheduler: each wait is a routine
// that the scheduler resumes between frames and that a reset can stop.

#include <map>

#include "game/IGameClock.h"
#include "platform/time/Scheduler.h"

namespace game {

/// IGameClock over the platform scheduler.
class SchedulerClock : public IGameClock {
public:
    /// Runs its waits on scheduler, which must outlive it.
    explicit SchedulerClock(platform::Scheduler& scheduler) : scheduler(scheduler) {}
    ~SchedulerClock() override;
    SchedulerClock(const SchedulerClock&) = delete;
    SchedulerClock& operator=(const SchedulerClock&) = delete;

    TaskId After(double seconds, std::function<void()> action) override;
    TaskId AtEndOfFrame(std::function<void()> action) override;
    void Cancel(TaskId id) override;

private:
    TaskId Track(platform::RoutineHandle handle);

    platform::Scheduler& scheduler;
    TaskId nextId = 1;
    std::map<TaskId, platform::RoutineHandle> running;
};

} // namespace game
