// How many random deals the search solver decides, and how fast, under each rule set.
//
// Each case solves the same 200 seeded uniform shuffles, one after another on one core,
// with a budget of 1 s and a 64 MB transposition table per deal. Counters:
//   decided_1s      fraction decided (won with a line, or proven lost) within 1 s
//   decided_100ms   fraction decided within 100 ms
//   median_ms       median time to a verdict (undecided deals count as the full budget)
//   winnable, unwinnable  fractions of each verdict
//   peak_MB         peak resident memory of the whole program so far
//   Mnodes_per_s    positions searched per second over all the deals, in millions
// Arguments: draw count (1 or 3), recycle limit (-1 unlimited, 0, 2), number of deals.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <vector>

#include "engine/search/DealShuffle.h"
#include "engine/search/DealSolver.h"

namespace {

using namespace SolitaireEngine::Search;

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
}

void BM_DecideRandomDeals(benchmark::State& state) {
    SearchRules rules;
    rules.drawCount = static_cast<int>(state.range(0));
    rules.recycleLimit = static_cast<int>(state.range(1));
    const int deals = static_cast<int>(state.range(2));
    SearchBudget budget;
    budget.seconds = 1.0;
    budget.tableBytes = std::size_t{64} << 20;
    DealSolver solver(rules, budget);

    int decided = 0;
    int fast = 0;
    int won = 0;
    int lost = 0;
    std::vector<double> times;
    double nodes = 0.0;
    double seconds = 0.0;
    for (auto _ : state) {
        decided = fast = won = lost = 0;
        times.clear();
        nodes = seconds = 0.0;
        for (int i = 0; i < deals; ++i) {
            const SearchResult result =
                solver.SolveDeal(ShuffledDeal(static_cast<unsigned>(i + 1)));
            const bool isDecided = result.verdict != Verdict::Undecided;
            decided += isDecided ? 1 : 0;
            fast += isDecided && result.seconds <= 0.1 ? 1 : 0;
            won += result.verdict == Verdict::Winnable ? 1 : 0;
            lost += result.verdict == Verdict::Unwinnable ? 1 : 0;
            times.push_back(isDecided ? result.seconds : budget.seconds);
            nodes += static_cast<double>(result.nodes);
            seconds += result.seconds;
            benchmark::DoNotOptimize(result.nodes);
        }
    }
    std::sort(times.begin(), times.end());
    const double n = deals;
    state.counters["decided_1s"] = decided / n;
    state.counters["decided_100ms"] = fast / n;
    state.counters["median_ms"] = times.empty() ? 0.0 : times[times.size() / 2] * 1000.0;
    state.counters["winnable"] = won / n;
    state.counters["unwinnable"] = lost / n;
    state.counters["peak_MB"] = PeakMegabytes();
    state.counters["Mnodes_per_s"] = seconds > 0.0 ? nodes / seconds / 1e6 : 0.0;
}

BENCHMARK(BM_DecideRandomDeals)
    ->ArgNames({"draw", "recycles", "deals"})
    ->Args({1, SearchRules::kUnlimited, 200})
    ->Args({3, SearchRules::kUnlimited, 200})
    ->Args({1, 0, 200})
    ->Args({3, 0, 200})
    ->Args({1, 2, 200})
    ->Args({3, 2, 200})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
