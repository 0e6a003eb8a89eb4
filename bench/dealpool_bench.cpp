// Stored deal pool: reading a packaged table with its recycle companion, getting it ready
// to draw from, the first draw (the one that holds up the first frame of the first deal),
// the draws after it, and the table screen's own path from the assets to a first deal; and
// making a pool from a companion damaged throughout.
// Arguments: draw 1 or 3 (the one-card or the three-card table), and the recycle limit
// drawn under (-1 standard scoring, 2 Vegas, 0 cumulative Vegas).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/pool/DealPool.h"
#include "game/GameRules.h"
#include "game/StoredDealSource.h"
#include "platform/AssetStore.h"
#include "storage/GameSettings.h"

namespace {

const platform::AssetStore& Assets() {
    static const platform::AssetStore assets(std::filesystem::path(SOLITAIRE_SOURCE_DIR) /
                                             "assets");
    return assets;
}

const storage::GameSettings& Settings() {
    static storage::GameSettings settings;
    settings.textAssetOneCard = "deals/one_card";
    settings.textAssetThreeCards = "deals/three_cards";
    return settings;
}

// The texts of one packaged table and its companion.
struct Texts {
    std::string table;
    std::string companion;
};

Texts ReadTexts(bool isOneCard) {
    const std::string name = Settings().DealTableName(isOneCard);
    return Texts{Assets().ReadText(name),
                 Assets().ReadText(game::StoredDealSource::CompanionName(name))};
}

const Texts& TextsOf(bool isOneCard) {
    static std::map<bool, Texts> read;
    auto found = read.find(isOneCard);
    if (found == read.end())
        found = read.emplace(isOneCard, ReadTexts(isOneCard)).first;
    return found->second;
}

bool IsOneCard(const benchmark::State& state) {
    return state.range(0) == 1;
}

int Limit(const benchmark::State& state) {
    return static_cast<int>(state.range(1));
}

// Copies of the texts of a table, made and freed outside the time measured, for a pool to
// take over as the deal source hands them over.
struct Copies {
    std::string table;
    std::string companion;
};

Copies CopiesOf(benchmark::State& state, bool isOneCard) {
    state.PauseTiming();
    const Texts& texts = TextsOf(isOneCard);
    Copies copies{texts.table, texts.companion};
    state.ResumeTiming();
    return copies;
}

std::unique_ptr<SolitaireEngine::DealPool> MakePool(Copies copies, bool isOneCard) {
    return std::make_unique<SolitaireEngine::DealPool>(std::move(copies.table),
                                                       std::move(copies.companion), isOneCard,
                                                       SolitaireEngine::DealLog());
}

// Frees the pool outside the time measured (the game keeps its pools to the end).
void Free(benchmark::State& state, std::unique_ptr<SolitaireEngine::DealPool>& pool) {
    state.PauseTiming();
    pool.reset();
    state.ResumeTiming();
}

// The two texts through the asset store's own reader (what the deal source used to read
// them with).
void BM_AssetStoreReadText(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadTexts(IsOneCard(state)));
}
BENCHMARK(BM_AssetStoreReadText)->Arg(1)->Arg(3)->ArgName("draw")->Unit(benchmark::kMillisecond);

void BM_Load(benchmark::State& state) {
    const bool isOneCard = IsOneCard(state);
    TextsOf(isOneCard);
    for (auto _ : state) {
        auto pool = MakePool(CopiesOf(state, isOneCard), isOneCard);
        benchmark::DoNotOptimize(pool.get());
        Free(state, pool);
    }
}
BENCHMARK(BM_Load)->Arg(1)->Arg(3)->ArgName("draw")->Unit(benchmark::kMillisecond);

void BM_FirstDraw(benchmark::State& state) {
    const bool isOneCard = IsOneCard(state);
    TextsOf(isOneCard);
    std::uint64_t seed = 1;
    for (auto _ : state) {
        auto pool = MakePool(CopiesOf(state, isOneCard), isOneCard);
        SolitaireEngine::Utility::Utils utils(seed++);
        benchmark::DoNotOptimize(pool->Get(Limit(state), utils));
        Free(state, pool);
    }
}
BENCHMARK(BM_FirstDraw)
    ->ArgsProduct({{1, 3}, {-1, 2, 0}})
    ->ArgNames({"draw", "limit"})
    ->Unit(benchmark::kMillisecond);

// The draw after the first (almost always of a record not drawn before).
void BM_SecondDraw(benchmark::State& state) {
    const bool isOneCard = IsOneCard(state);
    TextsOf(isOneCard);
    std::uint64_t seed = 1;
    for (auto _ : state) {
        Copies copies = CopiesOf(state, isOneCard);
        state.PauseTiming();
        auto pool = MakePool(std::move(copies), isOneCard);
        SolitaireEngine::Utility::Utils utils(seed++);
        pool->Get(Limit(state), utils);
        state.ResumeTiming();
        benchmark::DoNotOptimize(pool->Get(Limit(state), utils));
        Free(state, pool);
    }
}
// A fixed count: making the pool is left out of the time, and must not run for ever.
BENCHMARK(BM_SecondDraw)
    ->ArgsProduct({{1, 3}, {-1, 2, 0}})
    ->ArgNames({"draw", "limit"})
    ->Iterations(100)
    ->Unit(benchmark::kMicrosecond);

// Draws from a pool in use for a long while (most records drawn before).
void BM_LaterDraw(benchmark::State& state) {
    const bool isOneCard = IsOneCard(state);
    const Texts& texts = TextsOf(isOneCard);
    auto pool = MakePool(Copies{texts.table, texts.companion}, isOneCard);
    SolitaireEngine::Utility::Utils utils(1);
    for (int i = 0; i < 20000; ++i)
        pool->Get(Limit(state), utils);
    for (auto _ : state)
        benchmark::DoNotOptimize(pool->Get(Limit(state), utils));
}
BENCHMARK(BM_LaterDraw)
    ->ArgsProduct({{1, 3}, {-1, 2, 0}})
    ->ArgNames({"draw", "limit"})
    ->Unit(benchmark::kMicrosecond);

// A companion damaged throughout: a packaged table with the given number of companion lines
// that do not read (a bad recycle count), each of which the pool must pass over and tell.
void BM_LoadDamagedCompanion(benchmark::State& state) {
    TextsOf(true);
    std::string companion = "# deal recycles 1\n";
    for (std::int64_t line = 0; line < state.range(0); ++line)
        companion += std::to_string(line) + " 7 1 -\n";
    for (auto _ : state) {
        Copies copies = CopiesOf(state, true);
        copies.companion = companion;
        auto pool = MakePool(std::move(copies), true);
        benchmark::DoNotOptimize(pool.get());
        Free(state, pool);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LoadDamagedCompanion)
    ->RangeMultiplier(4)
    ->Range(1 << 12, 1 << 16)
    ->ArgName("lines")
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

// The table screen: the deal source made from the assets, then the first Vegas deal of the
// draw mode (files read, pool made ready, one record drawn).
void BM_TableScreenFirstDeal(benchmark::State& state) {
    game::GameRules rules;
    rules.isOneCard = IsOneCard(state);
    rules.scoring = game::ScoringMode::Vegas;
    for (auto _ : state) {
        auto deals = game::StoredDealSource::FromAssets(Assets(), Settings());
        benchmark::DoNotOptimize(deals->GetFor(rules));
    }
}
BENCHMARK(BM_TableScreenFirstDeal)->Arg(1)->Arg(3)->ArgName("draw")->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
