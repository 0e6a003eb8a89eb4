#pragma once
// Scene time: the frame clock, per-frame and fixed-rate callbacks and the
// stepwise routines. Time only moves when the frame loop steps it, so tests
// drive it with any frame times they like and never sleep.

#include "platform/Routine.h"
#include "platform/scene/NodeRef.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

/// Names a registered callback, for removing it.
struct CallbackId {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const CallbackId&) const = default;
};

/// Runs routines and timed callbacks on the scene's clock.
class Scheduler {
public:
    /// Fixed time step of the fixed-rate callbacks: 50 per second.
    static constexpr double kFixedStep = 0.02;
    /// Most fixed steps in one frame: a frame after the loop slept (nothing moving, so
    /// nothing to catch up on) runs no more than a frame of the longest stall would.
    static constexpr int kMaxFixedSteps = 5;

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    /// Seconds of scene time since the start.
    double Now() const { return now_; }
    /// The frame time of the current frame.
    double DeltaTime() const { return dt_; }
    /// Frames stepped so far.
    std::uint64_t FrameCount() const { return frames_; }

    /// Starts a routine, running its first step at once. With an owner, the
    /// routine stops (its frame freed, nothing more runs) when the owner is destroyed.
    /// A tag (the starting component) lets StopTagged stop just that starter's routines.
    RoutineHandle Start(Routine routine, NodeRef owner = {}, const void* tag = nullptr);
    /// Stops a routine; stopping one that ended or was stopped does nothing.
    void Stop(RoutineHandle handle);
    /// Stops every routine owned by this node.
    void StopOwnedBy(const Node* owner);
    /// Stops every routine started with this tag.
    void StopTagged(const void* tag);
    /// True while the routine has steps left.
    bool IsRunning(RoutineHandle handle) const;
    /// Number of routines still running.
    std::size_t RunningCount() const;
    /// Frees now the frames (and whatever their locals hold) of routines that were
    /// stopped or lost their owner; the scene calls it before it frees destroyed nodes.
    void FreeStopped();
    /// Stops every routine and frees its frame now (a scene being torn down).
    void StopAll();

    /// Calls fn(dt) every frame, until removed or until the owner is destroyed.
    CallbackId AddFrameCallback(std::function<void(double)> fn, NodeRef owner = {});
    /// Calls fn(kFixedStep) at the fixed rate, until removed or the owner is destroyed.
    CallbackId AddFixedCallback(std::function<void(double)> fn, NodeRef owner = {});
    /// Removes a frame or fixed-rate callback.
    void RemoveCallback(CallbackId id);

    // ---- when the next frame is due ------------------------------------------
    /// Asks for a frame no later than seconds from now (a frame callback counting
    /// time, a transfer being polled). Asked again each frame by whoever still needs it.
    void WakeWithin(double seconds);
    /// Seconds from now until a routine's wait ends or a frame asked for is due:
    /// 0 when a routine waits for the next frame or a condition, kNever when nothing waits.
    double NextDueIn() const;
    /// NextDueIn when nothing is waiting.
    static constexpr double kNever = 1e30;

    // ---- the frame, in the order the scene calls it ------------------------
    /// Advances the clock by dt; answers how many fixed steps fall in this frame.
    int BeginFrame(double dt);
    /// Runs the fixed-rate callbacks once.
    void RunFixedCallbacks();
    /// Runs the per-frame callbacks.
    void RunFrameCallbacks();
    /// Resumes every routine whose wait is over.
    void ResumeRoutines();

    /// The scheduler a routine step is running under (for the awaitables).
    static Scheduler* Current(Routine::Handle h);

private:
    struct Entry;
    struct Callback;
    bool Resume(Entry& e);
    void Finish(Entry& e);
    void RunCallbacks(std::vector<Callback>& list, double dt, const char* what);
    static void Compact(std::vector<Callback>& list);

    double now_ = 0;
    double dt_ = 0;
    double fixedAccumulator_ = 0;
    double wakeBy_ = kNever; // scene time of the earliest frame asked for
    std::uint64_t frames_ = 0;
    std::uint64_t nextId_ = 1;
    std::vector<std::unique_ptr<Entry>> routines_;
    std::vector<Callback> frameCallbacks_;
    std::vector<Callback> fixedCallbacks_;
};

} // namespace platform
