// The live verdict: how much of real play it decides in time, and what it costs a frame.
//
// BM_DecidePositionsAlongGames: 200 seeded winnable deals (made by the game's own deal
// maker) are played along by a hint-following player who now and then draws instead; the
// tables after 0, 12, 24 and 36 of its actions are each decided from scratch on one core,
// as the live verdict's worker does, with 1 s and a 32 MB table a table; a second is counted
// as 5.5 million positions (see below). Counters:
//   decided_100ms, decided_1s   share of the tables decided (won with a checked line, or
//                               proven lost) within 100 ms and within 1 s
//   median_ms                   median time to a verdict (undecided: the full budget)
//   winnable, lost              shares of each verdict
//   tables                      tables decided
//   search_MB                   memory the search holds; peak_MB of the whole program
//   Mnodes_per_cpu_s            positions searched per second of processor time
// Arguments: draw count (1 or 3), recycle limit (-1 standard, 2 Vegas, 0 cumulative Vegas),
// games, the quick start of the live verdict (1) or the deal solver's usual schedule (0).
//
// BM_FrameWithVerdict: frames of the table screen (phone, software renderer) while the
// verdict searches: a card is drawn every 30 frames, so a new search starts again and
// again. Counters: max_frame_ms (the slowest frame), searches started. Argument: 0 worker
// thread, 1 frame slices, 2 the verdict switched off (the same frames without it).

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <vector>

#include "PhoneTable.h"
#include "app/StageScreen.h"
#include "engine/Solitaire.h"
#include "engine/SolutionReplay.h"
#include "engine/search/ContractLine.h"
#include "engine/search/DealSolver.h"
#include "engine/search/LiveVerdict.h"
#include "engine/search/TablePosition.h"
#include "game/NoSavedGame.h"
#include "game/StageManager.h"
#include "game/StoredDealSource.h"
#include "platform/AssetStore.h"
#include "platform/harness/SceneHarness.h"
#include "storage/GameSettings.h"
#include "storage/StatsSettings.h"

namespace {

using namespace SolitaireEngine;
using namespace SolitaireEngine::Search;
using State = ContractCommand::State;

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// One action of the hint-following player; false when it has none left.
bool PlayOn(Solitaire& game, bool isOneCard, int limit, int& used, std::mt19937& random) {
    const std::vector<ContractCommand> hints = game.GetHints();
    const bool draw = hints.empty() || std::uniform_int_distribution<int>(0, 9)(random) < 3;
    if (!draw) {
        const ContractCommand& hint = hints.front();
        const int uncovered = game.ShouldOpenDownCard(hint.IdFrom());
        game.Move(hint.IdFrom(), hint.IdTo());
        if (uncovered != Model::Data::NULL_CARD) {
            Model::IdResult card = game.GetTable().IdAnalizator(uncovered);
            if (card.isCard && !card.card->IsOpened())
                game.TurnCard(uncovered);
        }
        return true;
    }
    const int stock = game.DeckRestCardsCount();
    if (stock > 0) {
        for (int i = 0, n = isOneCard ? 1 : std::min(stock, 3); i < n; ++i)
            game.ShiftDeck();
        return true;
    }
    if (game.DeckTotalCardsCount() > 0 && (limit < 0 || used < limit)) {
        game.ReverseDeck(false);
        ++used;
        return true;
    }
    return !hints.empty();
}

void BM_DecidePositionsAlongGames(benchmark::State& state) {
    const bool isOneCard = state.range(0) == 1;
    const int limit = static_cast<int>(state.range(1));
    const int games = static_cast<int>(state.range(2));
    // Time is counted in positions, 5.5 million to the second (this solver's speed on one
    // core, issue 8's figures), so a loaded machine gives the same shares as a quiet one.
    constexpr double kPerSecond = 5.5e6;
    SearchBudget budget = LiveVerdictBudget();
    budget.seconds = 1000.0;
    budget.nodes = static_cast<std::uint64_t>(kPerSecond);
    budget.quickStart = state.range(3) != 0;
    double nodes = 0.0, cpu = 0.0;
    DealSolver solver(SearchRules{}, budget);
    int decided = 0, fast = 0, won = 0, lost = 0, tables = 0;
    std::vector<double> times;
    for (auto _ : state) {
        decided = fast = won = lost = tables = 0;
        times.clear();
        for (int g = 0; g < games; ++g) {
            Solitaire game(true, isOneCard, Utility::Utils(static_cast<std::uint64_t>(g + 1)));
            std::mt19937 random(static_cast<unsigned>(g + 17));
            int used = 0;
            for (int step = 0; step <= 36; ++step) {
                if (step % 12 == 0) {
                    SearchRules rules;
                    rules.drawCount = isOneCard ? 1 : 3;
                    rules.recycleLimit = limit < 0 ? SearchRules::kUnlimited : limit - used;
                    solver.SetRules(rules);
                    const std::clock_t begun = std::clock();
                    const SearchResult result = solver.Solve(TablePosition(game.GetTable()));
                    cpu += static_cast<double>(std::clock() - begun) / CLOCKS_PER_SEC;
                    nodes += static_cast<double>(result.nodes);
                    const double seconds = static_cast<double>(result.nodes) / kPerSecond;
                    bool isDecided = result.verdict == Verdict::Unwinnable;
                    if (result.verdict == Verdict::Winnable) {
                        // As the live verdict does: the line is replayed before it counts.
                        isDecided = SolutionReplay::ReplayFrom(game.GetTable(),
                                                               ToContractCommands(result.line),
                                                               isOneCard, rules.recycleLimit)
                                        .won;
                    }
                    ++tables;
                    decided += isDecided ? 1 : 0;
                    fast += isDecided && seconds <= 0.1 ? 1 : 0;
                    won += isDecided && result.verdict == Verdict::Winnable ? 1 : 0;
                    lost += result.verdict == Verdict::Unwinnable ? 1 : 0;
                    times.push_back(isDecided ? seconds : 1.0);
                }
                if (!PlayOn(game, isOneCard, limit, used, random) || game.IsComplete())
                    break;
            }
        }
    }
    std::sort(times.begin(), times.end());
    const double n = tables;
    state.counters["decided_100ms"] = fast / n;
    state.counters["decided_1s"] = decided / n;
    state.counters["median_ms"] = times.empty() ? 0.0 : times[times.size() / 2] * 1000.0;
    state.counters["winnable"] = won / n;
    state.counters["lost"] = lost / n;
    state.counters["tables"] = n;
    state.counters["search_MB"] = static_cast<double>(solver.Bytes()) / (1 << 20);
    state.counters["peak_MB"] = PeakMegabytes();
    state.counters["Mnodes_per_cpu_s"] = cpu > 0.0 ? nodes / cpu / 1e6 : 0.0;
}

BENCHMARK(BM_DecidePositionsAlongGames)
    ->ArgNames({"draw", "recycles", "games", "quick"})
    ->Args({1, -1, 200, 1})
    ->Args({3, -1, 200, 1})
    ->Args({1, 2, 200, 1})
    ->Args({3, 2, 200, 1})
    ->Args({1, 0, 200, 1})
    ->Args({3, 0, 200, 1})
    ->Args({1, -1, 200, 0})
    ->Args({3, -1, 200, 0})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

// ---- frames while the verdict searches ------------------------------------------------------

struct Table : bench::PhoneTable {
    Table(VerdictMode mode, bool verdictOn)
        : PhoneTable(5, [mode, verdictOn](storage::GameSettings& s, app::StageScreenOptions& o) {
              s.isOneCardSet = false;
              s.isStandardSet = true;
              s.isSmartHintSet = s.isLostNoticeSet = verdictOn;
              s.isAutoHintSet = false;
              o.verdictMode = mode;
          }) {}
};

void BM_FrameWithVerdict(benchmark::State& state) {
    Table t(state.range(0) == 1 ? VerdictMode::Sliced : VerdictMode::Thread, state.range(0) < 2);
    game::StageManager& stage = t.screen->Stage();
    double slowest = 0.0;
    int frame = 0, searches = 0;
    for (auto _ : state) {
        if (++frame % 30 == 0) {
            // A draw (or a recycle) changes the table: the search starts again.
            if (stage.GetSolitaire()->IsDeckEmpty())
                stage.OnTurnDeck();
            else
                stage.OnClickDeck();
            ++searches;
        }
        const auto start = std::chrono::steady_clock::now();
        t.harness.StepFrames(1);
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        slowest = std::max(slowest, ms);
    }
    state.counters["max_frame_ms"] = slowest;
    state.counters["searches"] = searches;
    state.counters["search_MB"] =
        static_cast<double>(t.screen->Verdict().Bytes()) / (1 << 20);
}

BENCHMARK(BM_FrameWithVerdict)->ArgNames({"mode"})->Arg(0)->Arg(1)->Arg(2)->Iterations(600)->Unit(
    benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
