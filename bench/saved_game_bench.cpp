// The cost of one save of the game in progress on the real application: the
// snapshot of the 13 piles, the record's text and the atomic write of the
// preference file (temporary file, flush to disk, rename) in the data folder,
// with a game of some 150 logged actions on the table.

#include "app/Application.h"
#include "app/StageScreen.h"
#include "engine/Solitaire.h"
#include "game/ContinueModeGame.h"
#include "game/StageManager.h"
#include "platform/AssetStore.h"
#include "platform/audio/RecordingAudio.h"
#include "platform/harness/SceneHarness.h"
#include "table/SolitaireStageViewHelperClass.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {

/// The real application on a fresh data folder, dealt, with a long log.
struct PlayedApp {
    PlayedApp() : harness(Options()), assets(std::filesystem::path(SOLITAIRE_SOURCE_DIR) / "assets") {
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
    static platform::HarnessOptions Options() {
        platform::HarnessOptions o;
        o.assets = std::filesystem::path(SOLITAIRE_SOURCE_DIR) / "assets";
        o.drawFrames = false;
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

} // namespace

BENCHMARK_MAIN();
