// The game in a browser: the page's canvas, its WebGL2 renderer and input, the
// preference store in localStorage, and the whole application on one scene,
// stepped on animation frames when something is due. The packaged assets are in the page's file
// system under /assets; the data folder lives in its memory.
#include "app/Application.h"
#include "app/web/WebTestProbe.h"
#include "platform/AssetStore.h"
#include "platform/Log.h"
#include "platform/device/ScreenDevice.h"
#include "platform/loop/FrameLoop.h"
#include "platform/time/SteadyClock.h"
#include "platform/web/WebGlRenderer.h"
#include "platform/web/WebPage.h"
#include "platform/web/WebPrefsStore.h"
#include "platform/web/WebSystem.h"
#include "platform/world/Scene.h"

#include <emscripten/emscripten.h>

#include <cstdint>
#include <exception>
#include <memory>

// clang-format off
// The page notes when it first drew anything (the splash screen) and when the table is first
// shown (for its own status line and for a browser check waiting on it): the time since the
// page began, in milliseconds.
EM_JS(void, solitaire_mark_first_frame, (), {
    window.solitaireFirstFrameMs = performance.now();
});
EM_JS(void, solitaire_mark_table_shown, (), {
    window.solitaireTableShownMs = performance.now();
    document.body.dataset.table = "shown";
});
// A deal seed from the page's address (?seed=N), so that a check sees the deals a native run
// with the same seed sees; -1 without one (the deals are then seeded from the clock).
EM_JS(double, solitaire_seed_asked, (), {
    const seed = new URLSearchParams(location.search).get("seed");
    return seed !== null && /^[0-9]{1,15}$/.test(seed) ? Number(seed) : -1;
});
// clang-format on

namespace {

constexpr const char* kAssets = "/assets";
constexpr const char* kData = "/data";

// The whole running page, made once and never torn down (the page's end is the browser's).
struct WebGame final : platform::IFrameSurface {
    platform::WebPage page;
    const platform::AssetStore assets{kAssets};
    platform::ScreenDevice device{page.Profile()};
    platform::WebGlRenderer renderer{assets};
    platform::Scene scene{device.ScreenWidth(), device.ScreenHeight()};
    platform::WebSystem system{kData};
    platform::WebPrefsStore prefs{kData};
    platform::SteadyClock clock;
    std::unique_ptr<app::Application> game;
    std::unique_ptr<platform::FrameLoop> loop;
    bool firstDrawn = false;
    bool tableShown = false;

    double idleUntil = 0; // nothing is due before this (the clock's seconds)

    WebGame() {
        renderer.SetOutputSize(device.ScreenWidth(), device.ScreenHeight());
        device.SetCurrentInsets(page.Profile().insets);
        app::ApplicationParts parts;
        parts.assets = &assets;
        parts.device = &device;
        parts.dataFolder = kData;
        parts.prefs = &prefs;
        parts.system = &system;
        if (const double seed = solitaire_seed_asked(); seed >= 0)
            parts.dealSeed = std::uint64_t(seed);
        game = std::make_unique<app::Application>(scene, parts);
        loop = std::make_unique<platform::FrameLoop>(scene, clock);
        // hiding and leaving reach the game at once: it writes what it keeps there
        page.SetUrgentSink([this](const platform::InputEvent& e) {
            loop->Deliver(e);
            idleUntil = 0;
        });
    }

    // One animation frame. Like the desktop loop, which sleeps until the game has something
    // due or input comes, a frame with no input, no change of the page and nothing due
    // returns at once: nothing is stepped, drawn or uploaded. Otherwise a new canvas size,
    // the input since the last frame, a step of the time since the last step (clamped) and,
    // when something changed, a drawing.
    void Frame() {
        // The browser decides the page's shape: a turn the game asks for cannot turn it, so
        // the screen is measured again and stays the canvas's.
        const bool refused = device.TakeWindowSizeRequest().has_value();
        int w = 0, h = 0;
        platform::SafeInsets insets;
        bool reshaped = page.Reshape(w, h, insets);
        if (refused && !reshaped) {
            const platform::DeviceProfile now = page.Profile();
            w = now.width;
            h = now.height;
            insets = now.insets;
            reshaped = true;
        }
        if (!reshaped && !page.HasInput() && clock.Seconds() < idleUntil)
            return;
        if (reshaped) {
            device.OnWindowResized(w, h);
            device.SetCurrentInsets(insets);
            renderer.SetOutputSize(w, h);
            platform::InputEvent resized;
            resized.type = platform::InputEvent::Type::WindowResized;
            resized.width = w;
            resized.height = h;
            loop->Deliver(resized);
        }
        page.Poll([this](const platform::InputEvent& e) { loop->Deliver(e); });
        const platform::FrameResult frame = loop->Iterate(*this);
        page.SetTextInput(loop->WantsTextInput());
        // a little early, so the animation frame nearest the due time steps it
        idleUntil = clock.Seconds() + loop->NextDueIn() - 0.008;
        if (!firstDrawn && frame.drawn) {
            firstDrawn = true;
            solitaire_mark_first_frame();
        }
        if (!tableShown && frame.drawn && game->Stage()) {
            tableShown = true;
            solitaire_mark_table_shown();
        }
    }

    platform::IRenderer& Renderer() override { return renderer; }
    void BeginFrame() override { renderer.Clear(platform::Color{0, 0, 0, 255}); }
    void EndFrame() override { renderer.Flush(); }
};

WebGame* running = nullptr;

void Frame() {
    const double start = emscripten_get_now();
    running->Frame();
    app::NoteFrameTime(emscripten_get_now() - start);
}

} // namespace

int main() {
    try {
        std::filesystem::create_directories(kData);
        running = new WebGame();
        app::InstallTestProbe(*running->game, running->scene);
        platform::LogInfo("app", "web page {}x{}", running->device.ScreenWidth(),
                          running->device.ScreenHeight());
    } catch (const std::exception& e) {
        platform::LogError("app", "the game could not start: {}", e.what());
        return 1;
    }
    // requestAnimationFrame paces the loop; main returns at once and the page goes on.
    emscripten_set_main_loop(Frame, 0, false);
    return 0;
}
