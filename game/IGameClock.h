#pragma once
// The waits of play ("0.5 s later", "at the end of this frame"), each cancellable.

#include <cstdint>
#include <functional>

namespace game {

/// Runs actions later on the game thread.
class IGameClock {
public:
    /// Names one waiting action.
    using TaskId = std::uint64_t;
    virtual ~IGameClock() = default;
    /// Runs action once, seconds from now.
    virtual TaskId After(double seconds, std::function<void()> action) = 0;
    /// Runs action once, at the end of the current frame.
    virtual TaskId AtEndOfFrame(std::function<void()> action) = 0;
    /// Forgets a waiting action (nothing happens when it already ran).
    virtual void Cancel(TaskId id) = 0;
};

} // namespace game
