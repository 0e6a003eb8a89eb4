#pragma once
// Runs any IFrameClient through the real platform loop on a virtual clock:
// SDL's offscreen video driver, the software renderer and a device profile.
// Input is injected as SDL events, so it takes the same path as a player's;
// time moves only when a test steps it, so nothing ever sleeps.

#include "platform/AssetStore.h"
#include "platform/device/ScreenDevice.h"
#include "platform/render/FrameClient.h"
#include "platform/time/VirtualClock.h"

#include <filesystem>
#include <memory>
#include <string>

namespace platform {

class SdlPlatform;
class SdlRenderer;
class FrameLoop;

/// How a harness is set up.
struct HarnessOptions {
    std::string profile = "phone"; ///< a device profile name (raises UnknownDeviceProfile)
    std::filesystem::path assets;  ///< the assets folder; empty: the source tree's
    std::filesystem::path dataDir; ///< the writable data folder; empty: a fresh temporary one
    double frameTime = 1.0 / 60.0; ///< virtual seconds per stepped frame
    bool headless = true;          ///< false shows the window (a script watched live)
    /// false: stepped frames are not drawn, only screenshots are; tests of behaviour run
    /// much faster without a full software redraw of every animated frame.
    bool drawFrames = true;
};

/// The platform loop with a virtual clock around a client.
class HarnessHost {
public:
    /// A host for client (which must outlive it); raises when SDL cannot start.
    HarnessHost(const HarnessOptions& options, IFrameClient& client);
    ~HarnessHost();
    HarnessHost(const HarnessHost&) = delete;
    HarnessHost& operator=(const HarnessHost&) = delete;

    /// Steps n frames of the configured frame time, delivering pending input first.
    void StepFrames(int n = 1);
    /// Steps whole frames until at least seconds of virtual time have passed.
    void StepSeconds(double seconds);
    /// Steps as the real-time loop does with no input coming: the next frame comes when
    /// the client is next due (at least a frame time later, at most longest). Answers the
    /// virtual time that passed.
    double StepWhenDue(double longest = 1.0);

    /// Queues one input event for the next frame (screen pixels, y down).
    void Inject(const InputEvent& event);
    /// Presses, moves and lifts a pointer (0 is the mouse, others are fingers).
    void PointerDown(float x, float y, int pointer = 0);
    void PointerMove(float x, float y, int pointer = 0);
    void PointerUp(float x, float y, int pointer = 0);
    /// A press and a release at one place, a frame apart.
    void Tap(float x, float y, int pointer = 0);
    /// A press, moves spread over frames, and a release at the end.
    void Drag(float fromX, float fromY, float toX, float toY, int frames = 10, int pointer = 0);
    /// A key press.
    void PressKey(Key key, char32_t character = 0);
    /// Typed text.
    void TypeText(const std::string& utf8);
    /// Turns the simulated device a quarter turn (what the sensor reads).
    void TurnDevice();
    /// True while the platform takes typed text (a phone would show its keyboard).
    bool TextInputActive() const;
    /// Resizes the screen (a desktop window dragged to a new size).
    void Resize(int width, int height);

    /// Draws the current frame and writes it as a PNG; false (logged) on failure.
    bool Screenshot(const std::filesystem::path& file);

    /// The device of the screen.
    ScreenDevice& Device();
    /// The renderer the client draws with.
    IRenderer& Renderer();
    /// The SDL renderer (read-back, cache counts).
    SdlRenderer& Backend();
    /// The virtual clock.
    VirtualClock& Clock() { return clock_; }
    /// The assets the renderer loads from.
    const AssetStore& Assets() const { return assets_; }
    /// The data folder of this session (a temporary one is removed with the host).
    const std::filesystem::path& DataDir() const { return dataDir_; }
    /// Frames stepped so far.
    std::uint64_t Frames() const;
    /// Frames drawn so far.
    std::uint64_t Draws() const;
    /// Frames of those drawn that redrew only a part of the screen.
    std::uint64_t AreaDraws() const;
    /// Virtual seconds per frame.
    double FrameTime() const { return frameTime_; }

private:
    AssetStore assets_;
    std::filesystem::path dataDir_;
    bool ownsDataDir_ = false;
    VirtualClock clock_;
    double frameTime_;
    bool drawFrames_;
    std::unique_ptr<SdlPlatform> platform_;
    std::unique_ptr<FrameLoop> loop_;
};

} // namespace platform
