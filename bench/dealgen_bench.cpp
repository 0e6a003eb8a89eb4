// Deal generation: accepted records (winnable, line of at least 180 actions) per second for
// each draw mode, on one core and on every core; and per CPU-second on the calling thread,
// the table's small random sources beside the standard Mersenne twister sources the tables
// were once made with (the same solver, so the ratio is what the generator costs).

#include <benchmark/benchmark.h>

#include <thread>

#include "engine/Utils.h"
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

void BM_RecordsPerCpuSecond(benchmark::State& state) {
    using SolitaireEngine::Utility::Utils;
    const bool isOneCardSet = state.range(0) == 1;
    const bool small = state.range(1) == 0;
    constexpr int kRecords = 10;
    std::uint64_t seed = 1;
    for (auto _ : state) {
        for (int i = 0; i < kRecords; ++i, ++seed) {
            benchmark::DoNotOptimize(deal::DealGenerator::MakeRecordFrom(
                isOneCardSet, small ? Utils::Small(seed) : Utils(seed), 180));
        }
    }
    state.counters["records"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * kRecords, benchmark::Counter::kIsRate);
}
// draw 1 or 3; source 0 small (the tool's), 1 standard.
BENCHMARK(BM_RecordsPerCpuSecond)
    ->ArgsProduct({{1, 3}, {0, 1}})
    ->ArgNames({"draw", "standard"})
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
