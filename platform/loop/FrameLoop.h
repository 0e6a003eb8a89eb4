#pragma once
// One frame of the game, the same for the desktop loop, a browser's frame
// callback and the headless harness: hand over the input, step by the time
// since the last frame (clamped, so a stall does not jump every timer at once;
// nothing while the window is hidden), and draw only when something changed.
// Between frames a real-time loop may sleep as long as NextDueIn says: the frame
// after such a sleep gets the whole time slept.
// Every call into the client is guarded: an exception is logged and the loop
// goes on. Nothing here needs SDL.

#include "platform/render/FrameClient.h"
#include "platform/time/Clock.h"

#include <cstdint>

namespace platform {

/// Where a frame is drawn: a renderer with a start and an end of the frame.
class IFrameSurface {
public:
    virtual ~IFrameSurface() = default;
    /// The renderer the client draws with.
    virtual IRenderer& Renderer() = 0;
    /// Starts a frame (clears the screen).
    virtual void BeginFrame() = 0;
    /// Starts a frame that redraws only area (clipped to it) over the last frame shown;
    /// false when this surface cannot keep its pixels (then BeginFrame is used).
    virtual bool BeginAreaFrame(const RectI& /*area*/) { return false; }
    /// Shows the frame.
    virtual void EndFrame() = 0;
};

/// What one Iterate did.
struct FrameResult {
    double dt = 0;        ///< the frame time handed to Step (after clamping)
    bool stepped = false; ///< false while paused (window hidden)
    bool drawn = false;   ///< true when the client was drawn and the frame shown
    bool part = false;    ///< true when only a part of the screen was drawn
};

/// Drives an IFrameClient one frame at a time from a clock.
class FrameLoop {
public:
    /// Longest frame time handed to Step, in seconds.
    static constexpr double kMaxFrameTime = 0.1;

    /// A loop over client timed by clock (both must outlive the loop).
    FrameLoop(IFrameClient& client, const IClock& clock, double maxFrameTime = kMaxFrameTime);

    /// Hands one input event to the client; hidden, shown and quit are noted here too.
    void Deliver(const InputEvent& event);
    /// Runs one frame: Step with the clamped time since the last frame, then
    /// Draw on the surface if the client needs it.
    FrameResult Iterate(IFrameSurface& surface, bool drawIfChanged = true);
    /// Draws the client now whether it changed or not (screenshots, exposed windows).
    void ForceDraw(IFrameSurface& surface);
    /// Seconds the loop may sleep before the next Iterate when no input comes (the
    /// client's answer; kNever while paused). The next frame's time may be that long.
    double NextDueIn();
    /// NextDueIn when only input can wake the client.
    static constexpr double kNever = 1e30;

    /// True while the window is hidden: the clock stands still.
    bool Paused() const { return paused_; }
    /// True once a Quit event arrived.
    bool QuitRequested() const { return quit_; }
    /// True while the client has a field taking typed text.
    bool WantsTextInput() const { return client_.WantsTextInput(); }
    /// Frames stepped so far.
    std::uint64_t Frames() const { return frames_; }
    /// Frames drawn so far.
    std::uint64_t Draws() const { return draws_; }
    /// Frames of those drawn that redrew only a part of the screen.
    std::uint64_t AreaDraws() const { return areaDraws_; }

private:
    IFrameClient& client_;
    const IClock& clock_;
    double maxFrameTime_;
    double last_;
    double allowance_ = 0; // the sleep the next frame's time may include
    bool paused_ = false;
    bool quit_ = false;
    std::uint64_t frames_ = 0, draws_ = 0, areaDraws_ = 0;
};

} // namespace platform
