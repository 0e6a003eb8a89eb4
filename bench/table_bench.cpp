// Frame cost of the table screen at 1080x2340 with the software renderer (the
// headless harness: SDL's offscreen driver, a virtual clock, one draw per
// stepped frame when something changed). Cases: the opening deal, a card
// dragged back and forth, the recorded solution played at 3x, and an idle
// table (nothing changes, nothing is drawn); a full redraw of the dealt table and the
// redraw after the clock's change of a second; one second of a table left alone, with
// the clock stopped or running, stepped every frame (the old loop) and stepped only when
// due (the real loop's sleep); and the rules' look-ups on the live table (one
// card through the view's id map, the same by walking the node tree, and a whole pass of
// the rules' reads). The drag and the full redraw run with the software renderer's
// drawing held back (held:1, covered parts left out, opaque cores copied) and drawn as
// it comes (held:0, the old way).

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "PhoneTable.h"
#include "app/StageScreen.h"
#include "game/ManagerLogic.h"
#include "game/NoSavedGame.h"
#include "game/Speed.h"
#include "game/StageManager.h"
#include "game/StoredDealSource.h"
#include "platform/AssetStore.h"
#include "platform/harness/SceneHarness.h"
#include "platform/scene/Node.h"
#include "platform/sdl/SdlRenderer.h"
#include "storage/GameSettings.h"
#include "storage/StatsSettings.h"
#include "table/CardItem.h"
#include "table/SmoothMovementManager.h"
#include "table/SolitaireStageViewHelperClass.h"
#include "table/ViewTableReads.h"

namespace {

// A dealt table on the phone profile, one card drawn at a time, automatic hints off,
// the clock and the score shown.
struct Table : bench::PhoneTable {
    Table()
        : PhoneTable(3, [](storage::GameSettings& s, app::StageScreenOptions&) {
              s.isOneCardSet = true;
              s.isAutoTapMoveSet = true;
              s.isEffectSet = true;
              s.isAutoHintSet = false;
              s.isMoveTimeSet = true; // the clock shows
              s.isScoreSet = true;
          }) {}
};

Table& Shared() {
    static Table table;
    return table;
}

// The table with its drawing held back or not, as state.range(0) says; back on after.
struct Held {
    Held(Table& t, const benchmark::State& state) : table(t) {
        table.harness.Host().Backend().SetHeldDrawing(state.range(0) != 0);
    }
    ~Held() { table.harness.Host().Backend().SetHeldDrawing(true); }
    Table& table;
};

void BM_FrameDuringDeal(benchmark::State& state) {
    Table& t = Shared();
    for (auto _ : state) {
        if (!t.View().IsDealing() && !t.View().movementManager->isMoving()) {
            state.PauseTiming();
            t.screen->Stage().OnRestartGame();
            t.harness.StepFrames(1);
            state.ResumeTiming();
        }
        t.harness.StepFrames(1);
    }
    t.harness.StepSeconds(2.0);
}

void BM_FrameDuringDrag(benchmark::State& state) {
    Table& t = Shared();
    const Held held(t, state);
    t.harness.StepSeconds(1.0);
    const table::CardItem* card = t.View().tableuStacks[6]->getChildestCard();
    const float h = t.harness.GetScene().ScreenSize().y;
    const platform::Vec2 at = card->rect().WorldPosition();
    t.harness.Host().PointerDown(at.x, h - at.y);
    t.harness.StepFrames(1);
    int frame = 0;
    for (auto _ : state) {
        const float dx = 300.0f * std::sin(static_cast<float>(frame++) * 0.1f);
        t.harness.Host().PointerMove(at.x - 200 + dx, h - at.y + 400);
        t.harness.StepFrames(1);
    }
    t.harness.Host().PointerUp(at.x - 200, h - at.y + 400);
    t.harness.StepSeconds(2.0);
}

void BM_FrameDuringSolution3x(benchmark::State& state) {
    Table& t = Shared();
    game::StageManager& stage = t.screen->Stage();
    auto start = [&] {
        stage.ShowSolution();
        t.harness.StepSeconds(game::StageManager::SOLUTION_DELAY + 0.1);
        stage.ContinueSolution(game::Speed::Solution3x);
    };
    start();
    for (auto _ : state) {
        if (!stage.GetCommandUpdater().HasQueued() && !t.View().movementManager->isMoving()) {
            state.PauseTiming();
            start();
            state.ResumeTiming();
        }
        t.harness.StepFrames(1);
    }
    stage.OnNewGame();
    t.harness.StepSeconds(3.0);
}

void BM_FrameIdle(benchmark::State& state) {
    Table& t = Shared();
    t.harness.StepSeconds(2.0);
    const std::uint64_t draws = t.harness.Host().Draws();
    for (auto _ : state)
        t.harness.StepFrames(1);
    state.counters["draws"] = static_cast<double>(t.harness.Host().Draws() - draws);
}

// Everything drawn again, as after a turn of the screen.
void BM_FullRedrawDealtTable(benchmark::State& state) {
    Table& t = Shared();
    const Held held(t, state);
    t.harness.StepSeconds(2.0);
    for (auto _ : state) {
        t.harness.GetScene().MarkDirty();
        t.harness.StepFrames(1);
    }
}

// The frame after the clock showed a new second.
void BM_ClockSecondRedraw(benchmark::State& state) {
    Table& t = Shared();
    t.harness.StepSeconds(2.0);
    game::ManagerLogic& logic = t.screen->Stage().GetManagerLogic();
    const std::uint64_t parts = t.harness.Host().AreaDraws();
    for (auto _ : state) {
        logic.IncreaseTimers(1.0f);
        t.harness.StepFrames(1);
    }
    state.counters["part"] =
        benchmark::Counter(static_cast<double>(t.harness.Host().AreaDraws() - parts),
                           benchmark::Counter::kAvgIterations);
}

// One second of virtual time on a table nobody touches: state.range(0) 1 steps only when
// the scene is next due, 0 every frame; state.range(1) 1 runs the game's clock.
void BM_IdleSecond(benchmark::State& state) {
    Table& t = Shared();
    const bool whenDue = state.range(0) != 0;
    t.settings.isGameStarted = state.range(1) != 0;
    t.harness.StepSeconds(2.0);
    const std::uint64_t draws = t.harness.Host().Draws();
    int frames = 0;
    for (auto _ : state) {
        if (!whenDue) {
            t.harness.StepSeconds(1.0);
            frames += 60;
            continue;
        }
        for (double passed = 0; passed < 1.0 - 1e-9; ++frames)
            passed += t.harness.Host().StepWhenDue(1.0 - passed);
    }
    t.settings.isGameStarted = false;
    state.counters["frames/s"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
    state.counters["draws/s"] = benchmark::Counter(
        static_cast<double>(t.harness.Host().Draws() - draws), benchmark::Counter::kAvgIterations);
}

// The rules look cards up on the live table for every candidate they test: through the
// view's id map, against walking the table's node tree for the first shown view of the id.
const table::CardItem* WalkTree(const platform::Node& node, int id,
                                const table::CardItem* templateCard) {
    if (!node.ActiveSelf() || node.IsDestroyed())
        return nullptr;
    if (const auto* card = node.GetComponent<table::CardItem>();
        card && card->Id == id && card != templateCard)
        return card;
    for (std::size_t i = 0, n = node.ChildCount(); i < n; ++i)
        if (const table::CardItem* found = WalkTree(*node.Child(i), id, templateCard))
            return found;
    return nullptr;
}

void BM_FindCardItem(benchmark::State& state) {
    Table& t = Shared();
    int id = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(t.View().FindCardItem(id));
        id = id % 52 + 1;
    }
}

void BM_FindCardItemByTreeWalk(benchmark::State& state) {
    Table& t = Shared();
    const table::SolitaireStageViewHelperClass& view = t.View();
    int id = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(WalkTree(view.GetNode(), id, view.originCard));
        id = id % 52 + 1;
    }
}

// One pass of the rules' reads over the dealt table: every card and base found, its parent
// and whether a card lies on it, and every pile read card by card.
void BM_RulesReadTheTable(benchmark::State& state) {
    Table& t = Shared();
    const table::ViewTableReads reads(t.View());
    std::vector<int> bases{-100, -300};
    for (int id = -101; id >= -111; --id)
        bases.push_back(id);
    for (auto _ : state) {
        SolitaireEngine::TableItem item;
        for (int id = 1; id <= 52; ++id) {
            benchmark::DoNotOptimize(reads.FindItem(id, item));
            benchmark::DoNotOptimize(reads.ParentId(id));
            benchmark::DoNotOptimize(reads.HasChildCard(id));
        }
        for (int base : bases)
            for (int k = 0, n = reads.PileCardCount(base); k < n; ++k)
                benchmark::DoNotOptimize(reads.PileCardAt(base, k));
    }
}

} // namespace

BENCHMARK(BM_FindCardItem)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FindCardItemByTreeWalk)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RulesReadTheTable)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameDuringDeal)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameDuringDrag)->ArgName("held")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameDuringSolution3x)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameIdle)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullRedrawDealtTable)->ArgName("held")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClockSecondRedraw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleSecond)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"whenDue", "clock"})
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
