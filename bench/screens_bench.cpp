// The application's screens with the software renderer on the tall phone
// (1080x2340): start-up to the first drawn frame of the table (the splash's
// fixed waits pass on the virtual clock and cost nothing), the cost of a frame
// while a window slides in or out and while the celebration runs, and a full
// redraw of the dealt table beside them. The frames run with the software renderer's
// drawing held back (held:1, covered parts left out, opaque cores copied) and drawn as
// it comes (held:0, the old way).

#include "app/Application.h"
#include "app/StageScreen.h"
#include "game/ITableView.h"
#include "platform/AssetStore.h"
#include "platform/harness/SceneHarness.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/world/Scene.h"
#include "screens/PopUpManager.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {

const platform::AssetStore& Assets() {
    static platform::AssetStore assets(std::filesystem::path(SOLITAIRE_SOURCE_DIR) / "assets");
    return assets;
}

platform::HarnessOptions PhoneOptions() {
    platform::HarnessOptions o;
    o.profile = "phone";
    o.assets = std::filesystem::path(SOLITAIRE_SOURCE_DIR) / "assets";
    return o;
}

/// The application over a fresh data folder of the harness, on the desktop system.
app::ApplicationParts Parts(platform::SceneHarness& harness) {
    app::ApplicationParts o;
    o.assets = &Assets();
    o.dataFolder = harness.Host().DataDir();
    o.device = &harness.Host().Device();
    return o;
}

/// One table screen on the phone profile, kept for the frame benchmarks.
struct Table {
    Table() : harness(PhoneOptions()) {
        game = std::make_unique<app::Application>(harness.GetScene(), Parts(harness));
        harness.StepSeconds(4.2); // through the splash
        harness.StepSeconds(4);   // dealt and settled
        screen = game->Stage();
    }
    ~Table() { game.reset(); }
    platform::SceneHarness harness;
    std::unique_ptr<app::Application> game;
    app::StageScreen* screen = nullptr;
};

Table& Shared() {
    static Table table;
    return table;
}

// A harness's drawing held back or not, as state.range(0) says; back on after.
struct Held {
    Held(platform::SceneHarness& h, const benchmark::State& state) : harness(h) {
        harness.Host().Backend().SetHeldDrawing(state.range(0) != 0);
    }
    ~Held() { harness.Host().Backend().SetHeldDrawing(true); }
    platform::SceneHarness& harness;
};

// From nothing to the first drawn frame of the table, as a player starts the game: SDL
// with its window and software renderer, a fresh data folder, the splash preparing the
// stored data, the table screen built and dealing, its pictures and texts loaded and
// drawn. The splash's two waits pass on the virtual clock; the frames stepped through
// them draw nothing new.
void BM_StartToFirstTableFrame(benchmark::State& state) {
    std::uint64_t frames = 0;
    for (auto _ : state) {
        platform::SceneHarness harness(PhoneOptions());
        auto app = std::make_unique<app::Application>(harness.GetScene(), Parts(harness));
        std::uint64_t drawsBefore = 0;
        for (int i = 0; i < 60 * 10; ++i) {
            const bool table = app->Stage() != nullptr;
            if (table && harness.Host().Draws() > drawsBefore)
                break;
            if (!table)
                drawsBefore = harness.Host().Draws();
            harness.StepFrames(1);
            ++frames;
        }
        if (!app->Stage() || harness.Host().Draws() <= drawsBefore) {
            state.SkipWithError("the table was never drawn");
            break;
        }
        state.PauseTiming(); // taking it all down is not start-up
        app.reset();
        state.ResumeTiming();
    }
    state.counters["frames"] =
        benchmark::Counter(double(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_StartToFirstTableFrame)->Unit(benchmark::kMillisecond);

// Every timed frame is one of a slide: the settings window slides in (0.4 s), then out.
void BM_FrameWhileWindowSlides(benchmark::State& state) {
    Table& t = Shared();
    const Held held(t.harness, state);
    screens::PopUpManager& popups = t.screen->PopUps();
    std::uint64_t drawn = t.harness.Host().Draws(), frames = 0;
    for (auto _ : state) {
        if (!popups.Animator().isAnimating) {
            if (popups.HasOpenWindow())
                popups.Close();
            else
                popups.ShowSettings();
        }
        t.harness.StepFrames(1);
        ++frames;
    }
    drawn = t.harness.Host().Draws() - drawn;
    while (popups.HasOpenWindow()) {
        if (!popups.Animator().isAnimating)
            popups.Close();
        t.harness.StepFrames(1);
    }
    if (drawn != frames)
        state.SkipWithError("a frame of a slide was not drawn");
}
BENCHMARK(BM_FrameWhileWindowSlides)
    ->ArgName("held")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

void BM_FrameDuringCelebration(benchmark::State& state) {
    Table& t = Shared();
    const Held held(t.harness, state);
    bool running = false;
    for (auto _ : state) {
        if (!running) {
            state.PauseTiming();
            t.screen->Table().ShowDance([&running] { running = false; });
            running = true;
            t.harness.StepSeconds(3); // past the waking, into the tracks
            state.ResumeTiming();
        }
        t.harness.StepFrames(1);
    }
}
BENCHMARK(BM_FrameDuringCelebration)
    ->ArgName("held")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

// The dealt table drawn in full (what every frame of a card flight costs).
void BM_FullRedrawOfDealtTable(benchmark::State& state) {
    static Table table; // its own, so no celebration has hidden the cards
    const Held held(table.harness, state);
    for (auto _ : state) {
        table.harness.GetScene().MarkDirty();
        table.harness.StepFrames(1);
    }
}
BENCHMARK(BM_FullRedrawOfDealtTable)
    ->ArgName("held")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
