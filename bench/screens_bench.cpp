// The application's screens: start-up to the first frame of the table (the
// splash's fixed waits left out), and the cost of a frame while a window slides
// and while the celebration runs (stepped and drawn by the headless harness).

#include "game/ITableView.h"
#include "platform/AssetStore.h"
#include "platform/harness/SceneHarness.h"
#include "platform/scene/Scene.h"
#include "screens/PopUpManager.h"
#include "screens/StageScreen.h"
#include "storage/GameSettings.h"
#include "storage/StatsSettings.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {

const platform::AssetStore& Assets() {
    static platform::AssetStore assets(std::filesystem::path(SOLITAIRE_SOURCE_DIR) / "assets");
    return assets;
}

/// One table screen on the phone profile, kept for the frame benchmarks.
struct Table {
    Table()
        : harness([] {
              platform::HarnessOptions o;
              o.assets = std::filesystem::path(SOLITAIRE_SOURCE_DIR) / "assets";
              return o;
          }()),
          settings(Assets()), stats(Assets()) {
        screens::StageScreenOptions o;
        o.assets = &Assets();
        o.settings = &settings;
        o.stats = &stats;
        o.device = &harness.Host().Device();
        screen = screens::BuildStageScreen(harness.GetScene(), o);
        harness.StepSeconds(4); // dealt and settled
    }
    ~Table() { screen.reset(); }
    platform::SceneHarness harness;
    storage::GameSettings settings;
    storage::StatsSettings stats;
    std::unique_ptr<screens::StageScreen> screen;
};

Table& Shared() {
    static Table table;
    return table;
}

void BM_StartToFirstTableFrame(benchmark::State& state) {
    storage::GameSettings settings(Assets());
    storage::StatsSettings stats(Assets());
    for (auto _ : state) {
        platform::Scene scene(1080, 2340);
        screens::StageScreenOptions o;
        o.assets = &Assets();
        o.settings = &settings;
        o.stats = &stats;
        auto screen = screens::BuildStageScreen(scene, o);
        scene.Step(1.0 / 60); // the menu hands back and the deal starts
        benchmark::DoNotOptimize(screen.get());
        state.PauseTiming();
        screen.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartToFirstTableFrame)->Unit(benchmark::kMillisecond);

void BM_FrameWhileWindowSlides(benchmark::State& state) {
    Table& t = Shared();
    int frames = 0;
    for (auto _ : state) {
        if (frames % 24 == 0) { // 0.4 s at 60 frames a second: a new slide
            t.screen->PopUps().Close();
            t.screen->PopUps().ShowSettings();
        }
        t.harness.StepFrames(1);
        ++frames;
    }
    t.screen->PopUps().Close();
    t.harness.StepSeconds(0.5);
}
BENCHMARK(BM_FrameWhileWindowSlides)->Unit(benchmark::kMicrosecond);

void BM_FrameDuringCelebration(benchmark::State& state) {
    Table& t = Shared();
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
BENCHMARK(BM_FrameDuringCelebration)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
