/*
 * Runs a client frame by frame from a clock. Deliver keeps the pause and quit flags, Iterate steps
 * and draws, and NextDueIn tells the caller how long it may sleep. They share last_, the time of
 * the previous frame, and allowance_, which NextDueIn sets and the next Iterate uses up.
 */
#include "platform/loop/FrameLoop.h"

#include "platform/Guarded.h"
#include "platform/Log.h"

#include <algorithm>
#include <exception>

namespace platform {

namespace {

template <typename Fn> void Guarded(const char* what, Fn&& fn) {
    platform::Guarded("loop", what, std::forward<Fn>(fn));
}
} // namespace

FrameLoop::FrameLoop(IFrameClient& client, const IClock& clock, double maxFrameTime)
    : client_(client), clock_(clock), maxFrameTime_(maxFrameTime), last_(clock.Seconds()) {}

void FrameLoop::Deliver(const InputEvent& event) {
    switch (event.type) {
    case InputEvent::Type::WindowHidden:
        paused_ = true;
        break;
    case InputEvent::Type::WindowShown:
        // A shown event while already running must leave last_ alone, or the time since the last
        // frame would be lost.
        if (paused_)
            last_ = clock_.Seconds(); // the time away is not game time
        paused_ = false;
        break;
    case InputEvent::Type::Quit:
        quit_ = true;
        break;
    default:
        break;
    }
    Guarded("input", [&] { client_.HandleInput(event); });
}

FrameResult FrameLoop::Iterate(IFrameSurface& surface, bool drawIfChanged) {
    FrameResult result;
    if (paused_)
        return result;
    const double now = clock_.Seconds();
    // With a limit of 0.1, a gap of 0.5 s steps 0.1; after NextDueIn answered 2, a gap of 2.05 s
    // counts in full. A clock that runs backwards gives 0.
    result.dt = std::clamp(now - last_, 0.0, maxFrameTime_ + allowance_);
    last_ = now;
    allowance_ = 0;
    Guarded("step", [&] { client_.Step(result.dt); });
    result.stepped = true;
    ++frames_;
    if (!drawIfChanged)
        return result;
    bool redraw = false;
    Guarded("redraw check", [&] { redraw = client_.NeedsRedraw(); });
    if (!redraw)
        return result;
    result.drawn = true;
    RectI area;
    bool part = false;
    Guarded("redraw check", [&] { part = client_.RedrawArea(area); });
    if (!part || !surface.BeginAreaFrame(area)) {
        // ForceDraw counts the draw itself, hence the early return.
        ForceDraw(surface);
        return result;
    }
    Guarded("draw", [&] { client_.DrawArea(surface.Renderer(), area); });
    // Drawing found more changed than the part (a longer text): the whole frame then.
    bool more = false;
    Guarded("redraw check", [&] { more = client_.NeedsRedraw(); });
    // The partial drawing has not been shown yet, so starting over here still shows just one
    // frame.
    if (more) {
        surface.BeginFrame();
        Guarded("draw", [&] { client_.Draw(surface.Renderer()); });
    } else {
        result.part = true;
        ++areaDraws_;
    }
    surface.EndFrame();
    ++draws_;
    return result;
}

double FrameLoop::NextDueIn() {
    if (paused_)
        return kNever;
    // Stays 0 if the client's check throws, so the caller is told not to sleep.
    double due = 0;
    Guarded("due check", [&] { due = client_.NextDueIn(); });
    allowance_ = std::clamp(due, 0.0, kNever);
    return allowance_;
}

void FrameLoop::ForceDraw(IFrameSurface& surface) {
    surface.BeginFrame();
    Guarded("draw", [&] { client_.Draw(surface.Renderer()); });
    surface.EndFrame();
    ++draws_;
}

} // namespace platform
