#pragma once
// The contract between the platform's main loop and what it runs: the loop
// hands over input and frame time, asks whether anything changed, and lets it
// draw. The scene system implements it; the SDL backend's loop drives it.

#include "platform/input/InputEvent.h"
#include "platform/render/Renderer.h"

namespace platform {

/// Something the main loop runs, one frame at a time.
class IFrameClient {
public:
    virtual ~IFrameClient() = default;
    /// Delivers one input event (called before the frame's Step).
    virtual void HandleInput(const InputEvent& event) = 0;
    /// Advances the game by dt seconds (already clamped by the loop).
    virtual void Step(double dt) = 0;
    /// True when the next Draw would show something different from the last one.
    virtual bool NeedsRedraw() const = 0;
    /// Draws the whole frame.
    virtual void Draw(IRenderer& renderer) = 0;
    /// True when what changed since the last Draw lies inside area (screen pixels, y
    /// down): a surface that keeps its pixels between frames may redraw only that part.
    virtual bool RedrawArea(RectI& /*area*/) const { return false; }
    /// Draws the part of the frame inside area (what lies outside is left as it is).
    /// Drawing may find that more changed: NeedsRedraw then answers true again.
    virtual void DrawArea(IRenderer& renderer, const RectI& /*area*/) { Draw(renderer); }
    /// Seconds until the next Step is needed if no input arrives: 0 for the next
    /// frame (something moves), larger while only a timer waits. The real-time loop
    /// sleeps that long; a client that cannot tell asks for every frame.
    virtual double NextDueIn() const { return 0; }
    /// True while a field takes typed text: the backend then asks for the on-screen keyboard.
    virtual bool WantsTextInput() const { return false; }
};

} // namespace platform
