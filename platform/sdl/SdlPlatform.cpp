// Index
//   1. start-up and shut-down: SDL libraries, window, renderer
//   2. window size: fitting the display, turns, resizes
//   3. events: polling, screenshots asked for, injected input
//   4. the public face: device, input, window, capture requests
//   5. frames: clear, capture, present
//   6. the real-time loop

#include "platform/sdl/SdlPlatform.h"

#include "platform/Log.h"
#include "platform/input/InputEvents.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/time/SteadyClock.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <optional>
#include <stdexcept>

namespace platform {

// ---- 1. start-up and shut-down --------------------------------------------------------------

namespace {

[[noreturn]] void Fail(const char* what) {
    throw std::runtime_error(std::string(what) + ": " + SDL_GetError());
}

// Without a display SDL falls back on a driver that shows nothing: a window asked for there
// would run unseen until killed. A driver named in SDL_VIDEODRIVER was chosen on purpose.
bool NoDisplay() {
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (asked && *asked)
        return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

// Start-up and shut-down of the SDL libraries this platform uses, reference counted by SDL.
struct SdlLibraries {
    SdlLibraries(bool headless, bool software) {
        if (headless)
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        // Drawing in software, the window's pixels go straight to the display: SDL would
        // otherwise show them through a GL texture, loading the GL drivers (tens of MB) for
        // nothing (and behind the offscreen window they are not clean to unload).
        if (software)
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        // Touches arrive as touches, clicks as clicks: no made-up doubles either way.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
            Fail("SDL video");
        if (!headless && NoDisplay()) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
            throw std::runtime_error("no display to open the game's window on (run with "
                                     "--headless to play a script and write screenshots)");
        }
        if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
            Fail("SDL_image");
        }
        if (TTF_Init() != 0) {
            IMG_Quit();
            SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
            Fail("SDL_ttf");
        }
    }
    ~SdlLibraries() {
        TTF_Quit();
        IMG_Quit();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
    SdlLibraries(const SdlLibraries&) = delete;
    SdlLibraries& operator=(const SdlLibraries&) = delete;
};

bool DrawsInSoftware(const SdlPlatformOptions& o) {
    return o.renderer == RendererKind::Software ||
           (o.renderer == RendererKind::Default && o.headless);
}

} // namespace

struct SdlPlatform::Impl {
    Impl(const SdlPlatformOptions& o, const AssetStore& assets)
        : options(o), libraries(o.headless, DrawsInSoftware(o)), device(o.profile) {
        input.SetSingleTouch(o.singleTouch);
        const ScreenSize window = WindowSizeFor(device.ScreenWidth(), device.ScreenHeight());
        Uint32 flags = SDL_WINDOW_SHOWN;
        if (o.profile.resizable)
            flags |= SDL_WINDOW_RESIZABLE;
        sdlWindow.reset(SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                         SDL_WINDOWPOS_CENTERED, window.width, window.height,
                                         flags));
        if (!sdlWindow)
            Fail("window");
        const bool software = DrawsInSoftware(o);
        Uint32 rflags = SDL_RENDERER_TARGETTEXTURE |
                        (software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED);
        if (!software && o.vsync && !o.headless)
            rflags |= SDL_RENDERER_PRESENTVSYNC;
        presentWaits = (rflags & SDL_RENDERER_PRESENTVSYNC) != 0;
        sdlRenderer.reset(SDL_CreateRenderer(sdlWindow.get(), -1, rflags));
        if (!sdlRenderer && o.renderer == RendererKind::Default && !software) {
            LogWarning("sdl", "no accelerated renderer ({}); drawing in software", SDL_GetError());
            sdlRenderer.reset(SDL_CreateRenderer(
                sdlWindow.get(), -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE));
        }
        if (!sdlRenderer)
            Fail("renderer");
        if (SDL_RendererInfo info{}; SDL_GetRendererInfo(sdlRenderer.get(), &info) == 0)
            presentWaits = presentWaits && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        renderer = std::make_unique<SdlRenderer>(sdlRenderer.get(), assets);
        ApplyScreenSize();
        emitted = {device.ScreenWidth(), device.ScreenHeight()};
    }

    // ---- 2. window size ------------------------------------------------------------------

    // The window for a screen: the device's pixels, scaled down to fit a real display.
    ScreenSize WindowSizeFor(int w, int h) const {
        if (options.headless || options.profile.resizable)
            return {w, h};
        SDL_Rect usable{0, 0, w, h};
        if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
            return {w, h};
        const double scale =
            std::min({1.0, 0.92 * usable.w / double(w), 0.92 * usable.h / double(h)});
        return {std::max(1, int(std::lround(w * scale))), std::max(1, int(std::lround(h * scale)))};
    }

    // Draws in the device's pixels whatever the window's size.
    void ApplyScreenSize() {
        if (options.profile.resizable) {
            int w = 0, h = 0;
            SDL_GetRendererOutputSize(sdlRenderer.get(), &w, &h);
            device.OnWindowResized(w, h);
            SDL_RenderSetLogicalSize(sdlRenderer.get(), 0, 0);
        } else {
            SDL_RenderSetLogicalSize(sdlRenderer.get(), device.ScreenWidth(),
                                     device.ScreenHeight());
        }
        renderer->SetOutputSize(device.ScreenWidth(), device.ScreenHeight());
    }

    void Resize(int w, int h) {
        const ScreenSize window = WindowSizeFor(w, h);
        SDL_SetWindowSize(sdlWindow.get(), window.width, window.height);
        if (!options.profile.resizable)
            device.OnWindowResized(w, h);
        ApplyScreenSize();
    }

    // A WindowResized for the client, once per new size.
    void EmitSizeIfChanged(std::vector<InputEvent>& out) {
        const ScreenSize now{device.ScreenWidth(), device.ScreenHeight()};
        if (now == emitted)
            return;
        emitted = now;
        out.push_back(ResizeEvent(now.width, now.height));
    }

    // ---- 3. events --------------------------------------------------------------------------

    void Poll(const std::function<void(const InputEvent&)>& sink) {
        std::vector<InputEvent> out;
        if (std::optional<ScreenSize> turn = device.TakeWindowSizeRequest())
            Resize(turn->width, turn->height);
        EmitSizeIfChanged(out);
        SDL_Event ev;
        while (SDL_PollEvent(&ev)) {
            if (ev.type == SDL_WINDOWEVENT && ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                // Only a desktop window is resized from outside; the rest is our own doing.
                if (options.profile.resizable)
                    ApplyScreenSize();
                EmitSizeIfChanged(out);
                continue;
            }
            if (ev.type == SDL_KEYDOWN && ev.key.keysym.sym == SDLK_F5 && !ev.key.repeat) {
                device.TurnDevice(); // the desk's way of turning the phone in one's hand
                LogInfo("device", "turned to orientation {}", int(device.SensorOrientation()));
                continue;
            }
            if (ev.type == SDL_KEYDOWN && ev.key.keysym.sym == SDLK_F12 && !ev.key.repeat) {
                RequestShot();
                continue;
            }
            input.Translate(ev, device.ScreenWidth(), device.ScreenHeight(), out);
        }
        while (!queued.empty()) {
            out.push_back(queued.front());
            queued.pop_front();
        }
        for (const InputEvent& e : out)
            sink(e);
    }

    // The next free "shot-N.png" in the screenshot folder, captured at the next frame.
    void RequestShot() {
        if (options.screenshotDir.empty())
            return;
        std::error_code ec;
        std::filesystem::create_directories(options.screenshotDir, ec);
        for (int n = 1; n < 100000; ++n) {
            const std::filesystem::path file =
                options.screenshotDir / ("shot-" + std::to_string(n) + ".png");
            if (!std::filesystem::exists(file, ec)) {
                capture = shotFile = file;
                shotRequested = true;
                return;
            }
        }
    }

    void Inject(const InputEvent& e) {
        std::optional<SDL_Event> ev =
            SdlInput::ToSdlEvent(e, device.ScreenWidth(), device.ScreenHeight());
        if (ev && SDL_PushEvent(&*ev) >= 0)
            return;
        if (e.type == InputEvent::Type::WindowResized) {
            Resize(e.width, e.height);
            return;
        }
        queued.push_back(e);
    }

    SdlPlatformOptions options;
    SdlLibraries libraries;
    ScreenDevice device;
    SdlInput input;
    sdl::WindowPtr sdlWindow;
    sdl::RendererPtr sdlRenderer;
    std::unique_ptr<SdlRenderer> renderer; // freed before the SDL renderer it draws on
    ScreenSize emitted;
    std::deque<InputEvent> queued;
    std::optional<std::filesystem::path> capture;
    bool captureSaved = false;
    bool presentWaits = false;  // showing a frame waits for the display
    bool shotRequested = false; // F12: the frame is drawn even when nothing changed
    std::filesystem::path shotFile;

    ~Impl() { renderer.reset(); }
};

// ---- 4. the public face ---------------------------------------------------------------------

SdlPlatform::SdlPlatform(const SdlPlatformOptions& options, const AssetStore& assets)
    : impl_(std::make_unique<Impl>(options, assets)) {}

SdlPlatform::~SdlPlatform() = default;

ScreenDevice& SdlPlatform::Device() {
    return impl_->device;
}

SdlRenderer& SdlPlatform::Backend() {
    return *impl_->renderer;
}

void SdlPlatform::SetSingleTouch(bool on) {
    impl_->input.SetSingleTouch(on);
}

void SdlPlatform::PollEvents(const std::function<void(const InputEvent&)>& sink) {
    impl_->Poll(sink);
}

void SdlPlatform::Inject(const InputEvent& event) {
    impl_->Inject(event);
}

void SdlPlatform::ResizeWindow(int width, int height) {
    impl_->Resize(width, height);
}

void SdlPlatform::WaitForEvent(int ms) {
    SDL_WaitEventTimeout(nullptr, ms);
}

void SdlPlatform::CaptureNextFrame(const std::filesystem::path& file) {
    impl_->capture = file;
    impl_->captureSaved = false;
}

bool SdlPlatform::LastCaptureSaved() const {
    return impl_->captureSaved;
}

// ---- 5. frames ------------------------------------------------------------------------------

IRenderer& SdlPlatform::Renderer() {
    return *impl_->renderer;
}

void SdlPlatform::BeginFrame() {
    impl_->renderer->Clear(Color{0, 0, 0, 255});
}

bool SdlPlatform::BeginAreaFrame(const RectI& area) {
    return impl_->renderer->BeginArea(area, Color{0, 0, 0, 255});
}

void SdlPlatform::EndFrame() {
    if (impl_->capture) {
        impl_->captureSaved = impl_->renderer->SavePng(*impl_->capture);
        impl_->capture.reset();
    }
    impl_->renderer->Present();
}

// ---- 6. the real-time loop ------------------------------------------------------------------

void SdlPlatform::Run(IFrameClient& client) {
    SteadyClock clock;
    FrameLoop loop(client, clock);
    constexpr double kFrame = 1.0 / 60.0;
    // The longest sleep: a stray poller still gets a frame now and then.
    constexpr double kLongestSleep = 1.0;
    for (;;) {
        const double start = clock.Seconds();
        const std::uint64_t drawnBefore = loop.Draws();
        if (!Tick(loop))
            break;
        // Nothing moving: sleep until the next timer is due or input arrives. While
        // something moves, one frame every 1/60 s (a shown frame waited for the display).
        const double due = loop.NextDueIn();
        const bool waitedForDisplay = loop.Draws() != drawnBefore && impl_->presentWaits;
        if (due <= 0 && waitedForDisplay)
            continue;
        const double left = std::min(std::max(due, kFrame), kLongestSleep) - (clock.Seconds() - start);
        if (left > 0)
            WaitForEvent(int(std::ceil(left * 1000)));
    }
}

void SdlPlatform::FollowTextInput(const FrameLoop& loop) {
    const bool wanted = loop.WantsTextInput();
    if (wanted == (SDL_IsTextInputActive() == SDL_TRUE))
        return;
    if (wanted)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
    LogInfo("sdl", "text input {}", wanted ? "on" : "off");
}

bool SdlPlatform::TextInputActive() const {
    return SDL_IsTextInputActive() == SDL_TRUE;
}

bool SdlPlatform::Tick(FrameLoop& loop) {
    PollEvents([&](const InputEvent& e) { loop.Deliver(e); });
    if (loop.QuitRequested())
        return false;
    loop.Iterate(*this);
    FollowTextInput(loop);
    if (impl_->shotRequested) {
        impl_->shotRequested = false;
        if (impl_->capture) // not taken by a frame drawn anyway
            loop.ForceDraw(*this);
        LogInfo("sdl", "screenshot {}{}", impl_->shotFile.string(),
                LastCaptureSaved() ? "" : " failed");
    }
    return true;
}

} // namespace platform
