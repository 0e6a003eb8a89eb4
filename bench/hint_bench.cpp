// The game's own hint search (the one behind the hint button and the automatic hint, not
// the solver) at four places along a game: the deal, a quarter, half and three quarters of
// the deal's recorded winning line.
//   BM_HintOnLiveTable     StageManager::GetHints on the phone table as the game runs it, the
//                          rules reading the table view (the line played by the solution
//                          player at 3x, paused at that share of its frames)
//   BM_HintOnEngineTable   Logic::GetHints over the engine's own table (the line applied
//                          move by move)
// Argument: the share of the line played, in percent.

#include <benchmark/benchmark.h>

#include "PhoneTable.h"
#include "engine/Logic.h"
#include "engine/Solitaire.h"
#include "game/CommandListUpdater.h"
#include "game/Speed.h"
#include "game/StageManager.h"
#include "table/SmoothMovementManager.h"

namespace {

using SolitaireEngine::ContractCommand;
using State = ContractCommand::State;

// ---- the live table ---------------------------------------------------------------------

struct LiveTable : bench::PhoneTable {
    LiveTable()
        : PhoneTable(3, [](storage::GameSettings& s, app::StageScreenOptions&) {
              s.isOneCardSet = true;
              s.isAutoHintSet = false;
              s.isSmartHintSet = false; // the plain hint, not the solver's line
          }) {}

    game::StageManager& Stage() { return screen->Stage(); }
    bool Busy() {
        return Stage().GetCommandUpdater().HasQueued() || View().movementManager->isMoving();
    }
    // Restarts the deal and plays its line for the given number of frames (all of it when
    // negative), then lets the cards come to rest; answers the frames played.
    int PlayLine(int frames) {
        Stage().ShowSolution();
        harness.StepSeconds(game::StageManager::SOLUTION_DELAY + 0.1);
        Stage().ContinueSolution(game::Speed::Solution3x);
        int played = 0;
        while ((frames < 0 || played < frames) && Busy() && played < 60 * 600) {
            harness.StepFrames(1);
            ++played;
        }
        Stage().GetCommandUpdater().Pause();
        for (int i = 0; i < 600 && View().movementManager->isMoving(); ++i)
            harness.StepFrames(1);
        return played;
    }
};

LiveTable& SharedLive() {
    static LiveTable table;
    return table;
}

void BM_HintOnLiveTable(benchmark::State& state) {
    LiveTable& t = SharedLive();
    static const int whole = t.PlayLine(-1);
    t.PlayLine(whole * static_cast<int>(state.range(0)) / 100);
    std::size_t found = 0;
    for (auto _ : state) {
        const std::vector<ContractCommand> hints = t.Stage().GetHints();
        found += hints.size();
        benchmark::DoNotOptimize(hints.data());
    }
    state.counters["hints"] = benchmark::Counter(double(found), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_HintOnLiveTable)->ArgName("pct")->Arg(0)->Arg(25)->Arg(50)->Arg(75);

// ---- the engine's table -----------------------------------------------------------------

// The engine's table of a winnable deal with the given share of its line applied.
struct EngineTable {
    SolitaireEngine::Model::Data data;
    SolitaireEngine::Logic logic;
    explicit EngineTable(int percent)
        : data(Deal().GetTable().Copy()), logic(data, SolitaireEngine::Utility::Utils(3)) {
        const std::vector<ContractCommand>& line = Deal().GetSolution();
        for (std::size_t i = 0; i < line.size() * std::size_t(percent) / 100; ++i) {
            const ContractCommand& c = line[i];
            if (c.Action() == State::Move)
                data.Move(c.IdFrom(), c.IdTo());
            else if (c.Action() == State::TurnCard)
                data.TurnCard(c.IdFrom());
            else if (c.Action() == State::ReverseDeck)
                logic.ReverseDeck(false);
            else
                logic.GetNextDeckCard();
        }
    }
    static SolitaireEngine::Solitaire& Deal() {
        static SolitaireEngine::Solitaire game(true, true, SolitaireEngine::Utility::Utils(3));
        return game;
    }
};

void BM_HintOnEngineTable(benchmark::State& state) {
    EngineTable t(static_cast<int>(state.range(0)));
    std::size_t found = 0;
    for (auto _ : state) {
        const std::vector<ContractCommand> hints = t.logic.GetHints();
        found += hints.size();
        benchmark::DoNotOptimize(hints.data());
    }
    state.counters["hints"] = benchmark::Counter(double(found), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_HintOnEngineTable)->ArgName("pct")->Arg(0)->Arg(25)->Arg(50)->Arg(75);

} // namespace

BENCHMARK_MAIN();
