/*
 * Steps a client through the platform loop by hand: a step advances the virtual clock, hands
 * queued input to the FrameLoop and runs one iteration. Injected input waits until a step is made,
 * which is why Tap and Drag step frames between their events. The constructor settles the data
 * folder, then makes the platform and the loop; the destructor takes them down in reverse.
 */
#include "platform/harness/HarnessHost.h"

#include "platform/input/InputEvents.h"
#include "platform/loop/FrameLoop.h"
#include "platform/sdl/SdlPlatform.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace platform {

namespace {
std::filesystem::path AssetsRoot(const std::filesystem::path& option) {
    return option.empty() ? std::filesystem::path(SOLITAIRE_SOURCE_DIR) / "assets" : option;
}

// A new empty folder under the system's temporary folder.
std::filesystem::path MakeTempFolder() {
    static int counter = 0;
    const std::filesystem::path base = std::filesystem::temp_directory_path();
    std::random_device seed;
    for (;;) {
        const std::filesystem::path dir =
            base / fmt::format("solitaire-harness-{:08x}-{}", seed(), ++counter);
        // The answer is false when the folder already exists, so a name in use leads to another
        // try, not a shared folder.
        if (std::filesystem::create_directory(dir))
            return dir;
    }
}
} // namespace

// A frame time of zero or less becomes 1/60 s, since StepSeconds divides by it and a step must
// move the clock forward.
HarnessHost::HarnessHost(const HarnessOptions& options, IFrameClient& client)
    : assets_(AssetsRoot(options.assets)), dataDir_(options.dataDir),
      ownsDataDir_(options.dataDir.empty()),
      frameTime_(options.frameTime > 0 ? options.frameTime : 1.0 / 60.0),
      drawFrames_(options.drawFrames) {
    if (ownsDataDir_)
        dataDir_ = MakeTempFolder();
    else {
        // A folder that cannot be made is the application's to report (it then keeps nothing).
        std::error_code ec;
        std::filesystem::create_directories(dataDir_, ec);
    }
    SdlPlatformOptions p;
    p.profile = FindDeviceProfile(options.profile);
    p.headless = options.headless;
    p.renderer = RendererKind::Software; // the same pixels on every machine
    p.vsync = false;
    p.title = "Solitaire (scripted)";
    try {
        platform_ = std::make_unique<SdlPlatform>(p, assets_);
    } catch (...) {
        // The destructor does not run when the constructor throws, so a temporary folder is
        // removed here; the error code keeps a failed removal from replacing the exception passed
        // on.
        std::error_code ec;
        if (ownsDataDir_)
            std::filesystem::remove_all(dataDir_, ec);
        throw;
    }
    loop_ = std::make_unique<FrameLoop>(client, clock_);
}

HarnessHost::~HarnessHost() {
    loop_.reset();
    platform_.reset();
    if (ownsDataDir_) {
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }
}

void HarnessHost::StepFrames(int n) {
    for (int i = 0; i < n; ++i) {
        // The clock moves first, so the input and the frame both see the new time.
        clock_.Advance(frameTime_);
        platform_->PollEvents([this](const InputEvent& e) { loop_->Deliver(e); });
        loop_->Iterate(*platform_, drawFrames_);
        platform_->FollowTextInput(*loop_);
    }
}

bool HarnessHost::TextInputActive() const {
    return platform_->TextInputActive();
}

// Rounds up to whole frames: 0.02 s at 1/60 s a frame is 1.2 frames, so two are stepped. Zero or
// negative seconds step none.
void HarnessHost::StepSeconds(double seconds) {
    // A small allowance keeps 1 s at 60 frames a second at 60 frames, not 61.
    StepFrames(std::max(0, int(std::ceil(seconds / frameTime_ - 1e-6))));
}

double HarnessHost::StepWhenDue(double longest) {
    // The upper bound is kept at frameTime_ or more because std::clamp needs ordered bounds. With
    // longest at 1, a client due in 0.5 s waits 0.5 s, one due now waits a frame time, and one due
    // in 5 s waits 1 s.
    const double wait = std::clamp(loop_->NextDueIn(), frameTime_, std::max(frameTime_, longest));
    clock_.Advance(wait);
    platform_->PollEvents([this](const InputEvent& e) { loop_->Deliver(e); });
    loop_->Iterate(*platform_, drawFrames_);
    return wait;
}

void HarnessHost::Inject(const InputEvent& event) {
    platform_->Inject(event);
}

void HarnessHost::PointerDown(float x, float y, int pointer) {
    Inject(PointerDownEvent(x, y, pointer));
}

void HarnessHost::PointerMove(float x, float y, int pointer) {
    Inject(PointerMoveEvent(x, y, pointer));
}

void HarnessHost::PointerUp(float x, float y, int pointer) {
    Inject(PointerUpEvent(x, y, pointer));
}

void HarnessHost::Tap(float x, float y, int pointer) {
    PointerDown(x, y, pointer);
    StepFrames(1);
    PointerUp(x, y, pointer);
    StepFrames(1);
}

void HarnessHost::Drag(float fromX, float fromY, float toX, float toY, int frames, int pointer) {
    // At least one frame keeps the division below defined. From x 0 to 100 in 4 frames the moves
    // land on 25, 50, 75 and 100; with press and release the drag takes 6 frames.
    frames = std::max(1, frames);
    PointerDown(fromX, fromY, pointer);
    StepFrames(1);
    for (int i = 1; i <= frames; ++i) {
        const float t = float(i) / float(frames);
        PointerMove(fromX + (toX - fromX) * t, fromY + (toY - fromY) * t, pointer);
        StepFrames(1);
    }
    PointerUp(toX, toY, pointer);
    StepFrames(1);
}

void HarnessHost::PressKey(Key key, char32_t character) {
    Inject(KeyEvent(key, character));
}

void HarnessHost::TypeText(const std::string& utf8) {
    Inject(TextEvent(utf8));
}

void HarnessHost::TurnDevice() {
    platform_->Device().TurnDevice();
}

void HarnessHost::Resize(int width, int height) {
    platform_->ResizeWindow(width, height);
}

bool HarnessHost::Screenshot(const std::filesystem::path& file) {
    // The capture has to be asked for before the draw it saves. The clock stands still, and
    // drawFrames_ plays no part.
    platform_->CaptureNextFrame(file);
    loop_->ForceDraw(*platform_);
    return platform_->LastCaptureSaved();
}

ScreenDevice& HarnessHost::Device() {
    return platform_->Device();
}

IRenderer& HarnessHost::Renderer() {
    return platform_->Renderer();
}

SdlRenderer& HarnessHost::Backend() {
    return platform_->Backend();
}

std::uint64_t HarnessHost::Frames() const {
    return loop_->Frames();
}

std::uint64_t HarnessHost::Draws() const {
    return loop_->Draws();
}

std::uint64_t HarnessHost::AreaDraws() const {
    return loop_->AreaDraws();
}

} // namespace platform
