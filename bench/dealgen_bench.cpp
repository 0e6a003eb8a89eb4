// Deal generation: accepted records (winnable, line of at least 180 actions) per second for
// each draw mode, on one core and on every core.

#include <benchmark/benchmark.h>

#include <thread>

#include "tools/deal/DealGenerator.h"

namespace {

void BM_AcceptedRecords(benchmark::State& state) {
    deal::GenerateOptions options;
    options.isOneCardSet = state.range(0) == 1;
    options.threads = state.range(1) == 0
                          ? static_cast<int>(std::max(1u, std::thread::hardware_concurrency()))
                          : static_cast<int>(state.range(1));
    options.count = options.threads * 20;
    std::uint64_t seed = 1;
    for (auto _ : state) {
        options.seed = seed++;
        benchmark::DoNotOptimize(deal::DealGenerator::Generate(options));
    }
    state.counters["threads"] = options.threads;
    state.counters["records"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * options.count, benchmark::Counter::kIsRate);
}
// draw 1 or 3; threads 1 or 0 (= every core).
BENCHMARK(BM_AcceptedRecords)
    ->ArgsProduct({{1, 3}, {1, 0}})
    ->ArgNames({"draw", "threads"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

BENCHMARK_MAIN();
