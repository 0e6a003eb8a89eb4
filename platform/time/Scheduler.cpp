// Index
//   1. routine and callback entries, set-up
//   2. routines: start, resume, stop, free
//   3. frame and fixed-step callbacks
//   4. the frame: clock, fixed steps, callbacks
//   5. awaitables: wait seconds, next frame, wait until
//   6. when the next frame is due

#include "platform/time/Scheduler.h"

#include "platform/Guarded.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

namespace platform {

// ---- 1. routine and callback entries, set-up ------------------------------------------------

struct Scheduler::Entry {
    RoutineHandle handle;
    Routine::Handle coroutine;
    NodeRef owner;
    const void* tag = nullptr;
    bool hasOwner = false;
    bool running = false; // a step is on the stack right now
    bool stopped = false;
    ~Entry() {
        if (coroutine)
            coroutine.destroy();
    }
};

struct Scheduler::Callback {
    CallbackId id;
    std::function<void(double)> fn;
    NodeRef owner;
    bool hasOwner = false;
    bool removed = false;
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

Scheduler* Scheduler::Current(Routine::Handle h) {
    return h.promise().root->scheduler;
}

// ---- 2. routines ------------------------------------------------------------------

RoutineHandle Scheduler::Start(Routine routine, NodeRef owner, const void* tag) {
    if (!routine)
        return {};
    auto e = std::make_unique<Entry>();
    e->handle = RoutineHandle{nextId_++};
    e->coroutine = routine.Release();
    e->hasOwner = static_cast<bool>(owner);
    e->owner = std::move(owner);
    e->tag = tag;
    auto& p = e->coroutine.promise();
    p.scheduler = this;
    p.leaf = e->coroutine;
    Entry& ref = *e; // stays put while the vector grows
    routines_.push_back(std::move(e));
    if (!Resume(ref))
        ref.stopped = true;
    return ref.handle;
}

bool Scheduler::Resume(Entry& e) {
    auto& root = e.coroutine.promise();
    root.wait = {};
    e.running = true;
    // A routine that hands over to another (see promise_type::hop) is followed at once, so
    // a chain of awaited routines runs on in the same step until one of them waits.
    do {
        root.hop = false;
        Routine::Handle leaf = root.leaf;
        leaf.resume();
    } while (root.hop && !e.coroutine.done());
    e.running = false;
    if (e.coroutine.done()) {
        if (root.error) {
            Guarded("time", "routine", [&] { std::rethrow_exception(root.error); });
        }
        return false;
    }
    return !e.stopped;
}

void Scheduler::Stop(RoutineHandle handle) {
    for (auto& e : routines_)
        if (e->handle == handle)
            e->stopped = true;
}

void Scheduler::StopOwnedBy(const Node* owner) {
    for (auto& e : routines_)
        if (e->hasOwner && e->owner.Get() == owner)
            e->stopped = true;
}

void Scheduler::StopTagged(const void* tag) {
    for (auto& e : routines_)
        if (tag && e->tag == tag)
            e->stopped = true;
}

bool Scheduler::IsRunning(RoutineHandle handle) const {
    for (const auto& e : routines_)
        if (e->handle == handle)
            return !e->stopped && !(e->hasOwner && !e->owner) && e->coroutine &&
                   !e->coroutine.done();
    return false;
}

std::size_t Scheduler::RunningCount() const {
    std::size_t n = 0;
    for (const auto& e : routines_)
        if (!e->stopped && !(e->hasOwner && !e->owner) && e->coroutine && !e->coroutine.done())
            ++n;
    return n;
}

void Scheduler::FreeStopped() {
    // Frames are freed in place: the entries leave the list at the next ResumeRoutines,
    // so a pass that is running now is not disturbed.
    // By index: the locals freed with a frame may start new routines.
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        Entry& e = *routines_[i];
        if (e.running || !e.coroutine)
            continue;
        if (e.stopped || e.coroutine.done() || (e.hasOwner && !e.owner)) {
            e.stopped = true;
            std::exchange(e.coroutine, {}).destroy();
        }
    }
}

void Scheduler::StopAll() {
    for (auto& e : routines_)
        e->stopped = true;
    FreeStopped();
}

void Scheduler::ResumeRoutines() {
    // Routines started during this pass already ran their first step.
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count && i < routines_.size(); ++i) {
        Entry& e = *routines_[i];
        if (e.stopped || e.coroutine.done())
            continue;
        if (e.hasOwner && !e.owner) {
            e.stopped = true;
            continue;
        }
        auto& w = e.coroutine.promise().wait;
        bool ready = false;
        if (w.frame >= frames_)
            continue; // began waiting in this very frame
        if (w.nextFrame)
            ready = true;
        else if (w.condition) {
            bool threw = true;
            Guarded("time", "routine condition", [&] {
                ready = w.condition();
                threw = false;
            });
            if (threw) {
                e.stopped = true;
                continue;
            }
        } else
            ready = now_ + 1e-9 >= w.wakeTime;
        if (ready && !Resume(e))
            e.stopped = true;
    }
    // Free the frames of routines that ended, were stopped or lost their owner.
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                   [](const std::unique_ptr<Entry>& e) {
                                       return !e->running && (e->stopped || e->coroutine.done() ||
                                                              (e->hasOwner && !e->owner));
                                   }),
                    routines_.end());
}

// ---- 3. callbacks ------------------------------------------------------------------

CallbackId Scheduler::AddFrameCallback(std::function<void(double)> fn, NodeRef owner) {
    const CallbackId id{nextId_++};
    const bool hasOwner = static_cast<bool>(owner);
    frameCallbacks_.push_back(Callback{id, std::move(fn), std::move(owner), hasOwner, false});
    return id;
}

CallbackId Scheduler::AddFixedCallback(std::function<void(double)> fn, NodeRef owner) {
    const CallbackId id{nextId_++};
    const bool hasOwner = static_cast<bool>(owner);
    fixedCallbacks_.push_back(Callback{id, std::move(fn), std::move(owner), hasOwner, false});
    return id;
}

void Scheduler::RemoveCallback(CallbackId id) {
    for (auto* list : {&frameCallbacks_, &fixedCallbacks_})
        for (auto& c : *list)
            if (c.id == id)
                c.removed = true;
}

void Scheduler::RunCallbacks(std::vector<Callback>& list, double dt, const char* what) {
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (list[i].removed || (list[i].hasOwner && !list[i].owner))
            continue;
        // Copy: the callback may add callbacks and so move the list.
        auto fn = list[i].fn;
        Guarded("time", what, [&] { fn(dt); });
    }
    Compact(list);
}

void Scheduler::Compact(std::vector<Callback>& list) {
    list.erase(
        std::remove_if(list.begin(), list.end(),
                       [](const Callback& c) { return c.removed || (c.hasOwner && !c.owner); }),
        list.end());
}

// ---- 4. the frame --------------------------------------------------------------------

int Scheduler::BeginFrame(double dt) {
    if (!(dt > 0))
        dt = 0;
    dt_ = dt;
    now_ += dt;
    wakeBy_ = kNever; // asked again by whoever still needs it
    ++frames_;
    fixedAccumulator_ += dt;
    int steps = 0;
    while (fixedAccumulator_ + 1e-9 >= kFixedStep) {
        fixedAccumulator_ -= kFixedStep;
        ++steps;
    }
    if (steps > kMaxFixedSteps)
        steps = kMaxFixedSteps; // the rest of a long frame is not made up
    if (fixedAccumulator_ < 0)
        fixedAccumulator_ = 0;
    return steps;
}

void Scheduler::RunFixedCallbacks() {
    RunCallbacks(fixedCallbacks_, kFixedStep, "fixed callback");
}

void Scheduler::RunFrameCallbacks() {
    RunCallbacks(frameCallbacks_, dt_, "frame callback");
}

// ---- 5. awaitables ------------------------------------------------------------------

void WaitSeconds::await_suspend(Routine::Handle h) const {
    auto* root = h.promise().root;
    root->leaf = h;
    root->wait.frame = root->scheduler ? root->scheduler->FrameCount() : 0;
    const double now = root->scheduler ? root->scheduler->Now() : 0;
    root->wait.wakeTime = now + seconds;
    // A wait of zero still lasts until the next frame.
    root->wait.nextFrame = !(seconds > 0);
}

void NextFrame::await_suspend(Routine::Handle h) const {
    auto* root = h.promise().root;
    root->leaf = h;
    root->wait.frame = root->scheduler ? root->scheduler->FrameCount() : 0;
    root->wait.nextFrame = true;
}

void WaitUntil::await_suspend(Routine::Handle h) const {
    auto* root = h.promise().root;
    root->leaf = h;
    root->wait.frame = root->scheduler ? root->scheduler->FrameCount() : 0;
    root->wait.condition = condition;
}

} // namespace platform

namespace platform {

// ---- 6. when the next frame is due -----------------------------------------------------

void Scheduler::WakeWithin(double seconds) {
    wakeBy_ = std::min(wakeBy_, now_ + std::max(0.0, seconds));
}

double Scheduler::NextDueIn() const {
    double due = wakeBy_ - now_;
    for (const auto& e : routines_) {
        if (e->stopped || !e->coroutine || e->coroutine.done() || (e->hasOwner && !e->owner))
            continue;
        const auto& w = e->coroutine.promise().wait;
        if (w.nextFrame || w.condition)
            return 0;
        due = std::min(due, w.wakeTime - now_);
    }
    return std::max(0.0, due);
}

} // namespace platform
