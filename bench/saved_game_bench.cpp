// The cost of one save of the game in progress on the real application: the
// snapshot of the 13 piles, the record's text and the atomic write of the
// preference file (temporary file, flush to disk, rename) in the data folder,
// with a game of some 150 logged actions on the table; and a second of an untouched
// table with the game's clock running against one with it stopped, drawn as the
// window would be, with the saved game writing what it writes.

#include "app/Application.h"
#include "app/StageScreen.h"
#include "engine/Solitaire.h"
#include "game/ContinueModeGame.h"
#include "game/StageManager.h"
#include "platform/AssetStore.h"
#include "platform/audio/RecordingAudio.h"
#include "platform/harness/SceneHarness.h"
#include "storage/GameSettings.h"
#include "table/SolitaireStageViewHelperClass.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {

/// The real application on a fresh data folder, dealt, with a long log.
struct PlayedApp {
    explicit PlayedApp(bool drawFrames = false)
        : harness(Options(drawFrames)), assets(std::filesystem::path(SOLITAIRE_SOURCE_DIR) / "assets") {
        app::ApplicationParts o;
        o.assets = &assets;
        o.dataFolder = harness.Host().DataDir();
        o.device = &harness.Host().Device();
        o.dealSeed = 4;
        o.audio = &audio;
        app = std::make_unique<app::Application>(harness.GetScene(), o);
        harness.StepSeconds(6.0);
        game::StageManager& stage = app->Stage()->Stage();
        // Draws and recycles: a log as long as a patient player's.
        for (int i = 0; i < 150; ++i) {
            stage.OnClickAnywhere();
            if (stage.GetSolitaire()->IsDeckEmpty())
                stage.OnTurnDeck();
            else
                stage.OnClickDeck();
            harness.StepFrames(2);
        }
        harness.StepSeconds(1.0);
    }
    static platform::HarnessOptions Options(bool drawFrames) {
        platform::HarnessOptions o;
        o.assets = std::filesystem::path(SOLITAIRE_SOURCE_DIR) / "assets";
        o.drawFrames = drawFrames;
        return o;
    }
    platform::SceneHarness harness;
    platform::AssetStore assets;
    platform::RecordingAudio audio;
    std::unique_ptr<app::Application> app;
};

PlayedApp& Played() {
    static PlayedApp played;
    return played;
}

void BM_PileSnapshots(benchmark::State& state) {
    const table::SolitaireStageViewHelperClass& view = Played().app->Stage()->View();
    for (auto _ : state)
        benchmark::DoNotOptimize(view.SaveCardRemain());
}
BENCHMARK(BM_PileSnapshots);

// One logged action and its save, then its undo's save: two whole saves an iteration.
void BM_WholeSaveToDisk(benchmark::State& state) {
    game::ContinueModeGame& saved = Played().app->SavedGame();
    // The flush on hide also writes the settings record: not part of one save.
    const auto settings = saved.saveSettings;
    saved.saveSettings = nullptr;
    for (auto _ : state) {
        saved.AddDataStep(-99, -99, 1, false);
        saved.Flush();
        saved.RemoveDataStepInMatch();
        saved.Flush();
    }
    saved.saveSettings = settings;
    state.SetItemsProcessed(2 * state.iterations());
    state.counters["log"] = static_cast<double>(saved.dataSteps.dataCardResumes.size());
}
BENCHMARK(BM_WholeSaveToDisk)->Unit(benchmark::kMicrosecond);

// One second of virtual time on the played table nobody touches, stepped only when the
// scene is next due, as the window's loop sleeps: state.range(0) 1 runs the game's clock
// (its text changes once a second), 0 holds it as before the first move.
void BM_IdleSecond(benchmark::State& state) {
    static PlayedApp drawn(true);
    platform::HarnessHost& host = drawn.harness.Host();
    storage::GameSettings& settings = drawn.app->Settings();
    const bool clock = state.range(0) != 0;
    settings.isGameStarted = clock;
    drawn.harness.StepSeconds(2.0);
    const std::uint64_t draws = host.Draws(), parts = host.AreaDraws();
    const int writes = drawn.app->SavedGame().Writes();
    for (auto _ : state)
        for (double passed = 0; passed < 1.0 - 1e-9;)
            passed += host.StepWhenDue(1.0 - passed);
    settings.isGameStarted = true;
    const auto perSecond = [&](double n) {
        return benchmark::Counter(n, benchmark::Counter::kAvgIterations);
    };
    state.counters["draws/s"] = perSecond(static_cast<double>(host.Draws() - draws));
    state.counters["part/s"] = perSecond(static_cast<double>(host.AreaDraws() - parts));
    state.counters["writes/s"] = perSecond(drawn.app->SavedGame().Writes() - writes);
}
BENCHMARK(BM_IdleSecond)->ArgName("clock")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
