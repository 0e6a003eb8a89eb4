#pragma once
// The SDL application object: it owns SDL's start-up and shut-down, the
// window, the renderer and the input state, in that order, and shows the
// screen of a device profile. A phone or tablet profile keeps its own pixels
// (the window is scaled down to fit a desktop display; the headless mode
// draws at full size); a desktop profile follows its resizable window.
// Two keys are the desk's own: F5 turns the simulated device, F12 saves a screenshot.
// This header needs no SDL header, so the harness and the app stay free of it.

#include "platform/AssetStore.h"
#include "platform/device/ScreenDevice.h"
#include "platform/loop/FrameLoop.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace platform {

class SdlRenderer;

/// Which SDL renderer draws.
enum class RendererKind {
    Default,     ///< software when headless, else accelerated (software when none can be made)
    Software,    ///< SDL's software renderer (straight alpha)
    Accelerated, ///< a GPU renderer (premultiplied alpha); raises when none can be made
};

/// How the platform opens its window.
struct SdlPlatformOptions {
    DeviceProfile profile = FindDeviceProfile("phone"); ///< the screen to show
    bool headless = false;                              ///< offscreen video driver, no display
    RendererKind renderer = RendererKind::Default;      ///< which renderer draws
    bool vsync = true;                   ///< wait for the display between frames (visible windows)
    bool singleTouch = false;            ///< one pointer at a time
    std::string title = "Solitaire";     ///< the window title
    std::filesystem::path screenshotDir; ///< F12 saves the screen here ("shot-N.png"); empty: off
};

/// Window, renderer and input of the running game; also the surface frames are drawn on.
class SdlPlatform : public IFrameSurface {
public:
    /// Starts SDL and opens the window; raises std::runtime_error with SDL's reason on failure.
    SdlPlatform(const SdlPlatformOptions& options, const AssetStore& assets);
    ~SdlPlatform() override;
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    /// The device whose screen the window shows.
    ScreenDevice& Device();
    /// The SDL renderer behind Renderer() (cache counts, read-back).
    SdlRenderer& Backend();
    /// Single-touch mode on or off.
    void SetSingleTouch(bool on);

    /// Hands every pending input event to sink (window changes the device asked for first).
    void PollEvents(const std::function<void(const InputEvent&)>& sink);
    /// Queues input as SDL events, so that it takes the same path as real input
    /// (pointer 0 as the mouse, others as fingers); window events are queued as they are.
    void Inject(const InputEvent& event);
    /// Gives the window a new size in pixels (a desktop window, or a harness turning the screen).
    void ResizeWindow(int width, int height);
    /// Sleeps until an event arrives or ms milliseconds passed (idle frames of the real loop).
    void WaitForEvent(int ms);
    /// Saves the next frame shown as a PNG just before it is shown.
    void CaptureNextFrame(const std::filesystem::path& file);
    /// True when the last capture was written.
    bool LastCaptureSaved() const;

    /// Asks SDL for text input (on a phone: the on-screen keyboard) while the loop's client has
    /// a field taking text, and stops it otherwise; call after each frame.
    void FollowTextInput(const FrameLoop& loop);
    /// True while SDL delivers text input.
    bool TextInputActive() const;

    /// Runs client in real time until a Quit event.
    void Run(IFrameClient& client);
    /// One pass of the real-time loop: input, a frame, a screenshot the player asked
    /// for. A browser calls it once per animation frame; false once the game quits.
    bool Tick(FrameLoop& loop);

    // ---- IFrameSurface ------------------------------------------------------
    IRenderer& Renderer() override;
    void BeginFrame() override;
    bool BeginAreaFrame(const RectI& area) override;
    void EndFrame() override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace platform
