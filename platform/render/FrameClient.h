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
    /// True while a field takes typed text: the backend then asks for the on-screen keyboard.
    virtual bool WantsTextInput() const { return false; }
};

} // namespace platform
