/*
 * Turns each wait into a coroutine that runs its action once, and keeps the routine's handle under
 * an id so that Cancel or the destructor can stop it.
 */
#include "game/SchedulerClock.h"

#include "platform/Routine.h"

namespace game {

namespace {

// The action is taken by value so that it lives in the coroutine's frame; a reference would dangle
// once After has returned.
PLATFORM_COROUTINE platform::Routine WaitThenRun(double seconds, std::function<void()> action) {
    co_await platform::WaitSeconds(seconds);
    action();
}

PLATFORM_COROUTINE platform::Routine NextFrameThenRun(std::function<void()> action) {
    co_await platform::NextFrame();
    action();
}

} // namespace

SchedulerClock::~SchedulerClock() {
    for (const auto& [id, handle] : running)
        scheduler.Stop(handle);
}

IGameClock::TaskId SchedulerClock::Track(platform::RoutineHandle handle) {
    // Forget the routines that have ended, so the map stays as small as what still waits.
    for (auto it = running.begin(); it != running.end();) {
        if (scheduler.IsRunning(it->second))
            ++it;
        else
            it = running.erase(it);
    }
    // Ids count up and are not reused, so a late Cancel for an ended wait cannot stop a newer one.
    const TaskId id = nextId++;
    running.emplace(id, handle);
    return id;
}

IGameClock::TaskId SchedulerClock::After(double seconds, std::function<void()> action) {
    return Track(scheduler.Start(WaitThenRun(seconds, std::move(action))));
}

IGameClock::TaskId SchedulerClock::AtEndOfFrame(std::function<void()> action) {
    return Track(scheduler.Start(NextFrameThenRun(std::move(action))));
}

void SchedulerClock::Cancel(TaskId id) {
    auto it = running.find(id);
    if (it == running.end())
        return;
    scheduler.Stop(it->second);
    running.erase(it);
}

} // namespace game
