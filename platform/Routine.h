#pragma once
// Stepwise routines as C++20 coroutines: a function returning Routine that
// uses `co_await WaitSeconds(0.2)`, `co_await NextFrame()`,
// `co_await WaitUntil(pred)` or `co_await AnotherRoutine()`. The scheduler runs
// the first step at once and resumes the routine between frames.

#include "platform/Coroutine.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace platform {

class Scheduler;

/// Names one started routine, for stopping it.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

/// A stepwise routine (the coroutine's return object). Owns its frame until a
/// scheduler takes it over or another routine awaits it.
class Routine {
public:
    struct promise_type;
    using Handle = coro::coroutine_handle<promise_type>;

    /// What the innermost running routine waits for; kept by the outermost one.
    struct WaitState {
        double wakeTime = -1;            ///< resume once the scheduler's clock reaches this
        bool nextFrame = false;          ///< resume at the next frame
        std::function<bool()> condition; ///< resume once this answers true
        std::uint64_t frame = 0;         ///< the frame the wait began in (never resumed in it)
    };

    struct promise_type {
        promise_type* root = this;      ///< the outermost routine of an await chain
        Handle leaf;                    ///< (root only) the innermost routine to resume
        Handle continuation;            ///< the routine awaiting this one
        Scheduler* scheduler = nullptr; ///< (root only) who runs the chain
        WaitState wait;                 ///< (root only) the innermost routine's wait
        /// (root only) set when a routine of the chain suspended only to hand over to another
        /// (a child starting, or one that ended going back to its parent): the scheduler
        /// resumes the new leaf at once. Handing over through the scheduler rather than by
        /// returning the next handle from await_suspend keeps the stack flat without needing
        /// tail calls, which some targets (WebAssembly without its tail-call feature) lack.
        bool hop = false;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            void await_suspend(Handle h) noexcept {
                auto& p = h.promise();
                if (p.continuation) {
                    p.root->leaf = p.continuation;
                    p.root->hop = true;
                }
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    /// True when this object holds a routine.
    explicit operator bool() const { return static_cast<bool>(handle_); }
    /// Gives up ownership of the coroutine frame (the scheduler takes it).
    Handle Release() { return std::exchange(handle_, {}); }

    /// Awaiting a routine runs it inside the awaiting one until it ends; its
    /// exceptions come out of the co_await.
    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        void await_suspend(Handle parent) noexcept {
            auto& cp = child.promise();
            cp.root = parent.promise().root;
            cp.continuation = parent;
            cp.root->leaf = child;
            cp.root->hop = true;
        }
        void await_resume() const {
            if (child && child.promise().error)
                std::rethrow_exception(child.promise().error);
        }
    };
    Awaiter operator co_await() && { return Awaiter{handle_}; }

private:
    void Reset() {
        if (handle_)
            handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

/// Awaitable: resume once this many seconds of scene time have passed (at the
/// earliest at the next frame).
struct WaitSeconds {
    double seconds;
    explicit WaitSeconds(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

/// Awaitable: resume at the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

/// Awaitable: resume at the first frame on which the condition answers true.
struct WaitUntil {
    std::function<bool()> condition;
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    bool await_ready() const { return condition && condition(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

} // namespace platform
