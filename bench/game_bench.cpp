// Costs of the game control per frame and per action: the frame step of a running
// game (clock, score, win and auto-complete checks, saved figures), a tap with its
// undo, and the hint search the HUD asks for on every hint press.

#include <benchmark/benchmark.h>

#include "engine/DealTextWriter.h"
#include "engine/Solitaire.h"
#include "game/FrameClock.h"
#include "game/IAdverts.h"
#include "game/ICardMotion.h"
#include "game/IDealSource.h"
#include "game/IGameFlowDispatcher.h"
#include "game/IGameHud.h"
#include "game/IPopUpManager.h"
#include "game/ISavedGameStore.h"
#include "game/ITableView.h"
#include "game/IViewBaseCommands.h"
#include "game/StageManager.h"
#include "storage/GameSettings.h"
#include "storage/StatsSettings.h"

namespace {

using namespace game;

// Stand-ins that do nothing, so only the game control's own work is measured.
struct NullScreen : IViewBaseCommands,
                    ITableView,
                    ICardMotion,
                    IGameHud,
                    IPopUpManager,
                    IGameFlowDispatcher,
                    ISavedGameStore {
    // Set by Table once the manager exists, because the manager is itself built from this screen.
    // The new game and restart calls below use it without a check, so neither may arrive earlier.
    StageManager* stage = nullptr;
    void Init(int, int, const std::vector<int>&, const std::vector<int>&,
              const std::vector<SolitaireEngine::Model::Card>&, const DealContract&) override {}
    // The callback is dropped, not called, here and in ShowDance, setTrigger and ShowWin: whatever
    // the game control hangs on the end of an animation or window does not run in these
    // benchmarks.
    void Restart(const std::vector<int>&, std::function<void()>) override {}
    void MoveCard(int, int, bool, bool) override {}
    void TurnCard(int, bool) override {}
    void ShakeCard(int) override {}
    void BlinkCard(int) override {}
    void UnblinkAll() override {}
    int ShiftDeck(bool) override { return 0; }
    void TurnDeck(bool) override {}
    void RemoveCards() override {}
    void ResetView() override {}
    // No card is ever reported face down, whatever the deal or the moves so far say.
    bool IsItemOpen(int) const override { return true; }
    void SetDeckImage(bool) override {}
    void ShowDance(std::function<void()>) override {}
    void SetMovingSpeed(Speed) override {}
    Speed CurrentSpeed() const override { return Speed::Move; }
    // Cards count as at rest at all times, so a check made through this call finds no animation to
    // wait for.
    bool isMoving() const override { return false; }
    void ClearAllMoves() override {}
    void ResetStatusBars() override {}
    void SetMove(int) override {}
    void SetTime(int) override {}
    void SetScore(int) override {}
    void SetSolutionLayout(bool) override {}
    void VisibleButtonComplete(bool) override {}
    void setTrigger(bool, std::function<void()>) override {}
    void HideTriggers() override {}
    void UpdateGameMode() override {}
    void SetBarsVisibility(bool, bool, bool) override {}
    void ShowLostNotice(bool, int) override {}
    void ShowManual() override {}
    void ShowStats() override {}
    void ShowWin(std::function<void()>) override {}
    void ShowResult(const std::optional<UserWindow::ResultTextLineData>&,
                    const std::vector<UserWindow::ResultTextLineData>&, bool,
                    const std::vector<UserWindow::ResultButtonData>&) override {}
    void ShowScroll(const std::optional<UserWindow::ResultTextLineData>&,
                    const std::vector<UserWindow::ResultTextLineData>&, bool,
                    const std::vector<UserWindow::ResultButtonData>&) override {}
    void SetScrollLine(std::size_t, const UserWindow::ResultTextLineData&) override {}
    void ShowDialog(const std::string&, const std::string&,
                    const std::vector<UserWindow::ResultButtonData>&) override {}
    void Close() override {}
    // Goes straight back into the manager within the same call, with no window or screen change
    // between, so a new game asked for through the flow is dealt before this returns.
    void FromManagerToNewGame() override { stage->OnNewGame(); }
    void FromManagerToRestartGame() override { stage->OnRestartGame(); }
    void FromManagerToMenu() override {}
    void FromManagerToCalendar() override {}
    void FromManagerToSettings() override {}
    bool LoadSuccess() const override { return true; }
    void AddDataStep(int, int, int, bool) override {}
    void RemoveDataStepInMatch() override {}
    void ClearAllDataCard(bool) override {}
    void SaveTimeAndMove(int, int, int) override {}
};

// Solves a deal from the same seed on each call, so a game in a given draw mode starts from the
// same cards every time. The work is done anew for each Get, so a call made inside a timed loop
// would be counted in its figure.
struct OneDeal : IDealSource {
    DealRecord Get(bool isOneCard) override {
        SolitaireEngine::Solitaire deal(true, isOneCard, SolitaireEngine::Utility::Utils(42));
        return {SolitaireEngine::DealTextWriter::ConvertDeckToString(deal.GetStartingCards()),
                SolitaireEngine::DealTextWriter::ConvertSolutionToString(deal.GetSolution())};
    }
};

struct Table {
    storage::GameSettings settings;
    storage::StatsSettings stats;
    FrameClock clock;
    NullScreen screen;
    OneDeal deals;
    // Declared last so that it is destroyed first, while the settings, clock, screen and deals it
    // was given pointers to are still there.
    std::unique_ptr<StageManager> stage;
    Table() {
        settings.isStandardSet = true;
        settings.isAutoTapMoveSet = true;
        settings.isAutoHintSet = true;
        StageServices s;
        // One object fills all seven of these roles; each pointer is its view through another
        // interface.
        s.viewer = &screen;
        s.table = &screen;
        s.motion = &screen;
        s.hud = &screen;
        s.popups = &screen;
        s.flow = &screen;
        s.saved = &screen;
        s.clock = &clock;
        s.deals = &deals;
        s.settings = &settings;
        s.stats = &stats;
        stage = std::make_unique<StageManager>(s);
        // Must come before the first deal, since the screen's flow calls go through this pointer.
        screen.stage = stage.get();
        stage->OnNewGame();
        // Closes the frame the deal was made in, so that the touch falls in a later one.
        clock.EndFrame();
        stage->OnClickAnywhere(); // the clock runs from the first touch
    }
};

void BM_FrameStepOfARunningGame(benchmark::State& state) {
    Table t;
    for (auto _ : state) {
        // The order of a real frame: time moves on, the game reads it, the frame is closed. At a
        // sixtieth of a second a step, 60 iterations make one second of play, so work done once a
        // second is spread thinly over the average.
        t.clock.Advance(1.0 / 60.0);
        t.stage->Update(1.0f / 60.0f);
        t.clock.EndFrame();
    }
}
BENCHMARK(BM_FrameStepOfARunningGame);

void BM_StockTapAndUndo(benchmark::State& state) {
    Table t;
    for (auto _ : state) {
        // The undo takes back the tap, so the stock does not run down however many iterations are
        // run. The time shown covers the pair, and with no frame step in the loop it leaves out
        // what is done per frame.
        t.stage->OnClickDeck();
        t.stage->OnUndoPressed();
    }
}
BENCHMARK(BM_StockTapAndUndo);

void BM_HintSearch(benchmark::State& state) {
    // Nothing is played and the clock stands still, so each search meets the same freshly dealt
    // table.
    Table t;
    for (auto _ : state)
        benchmark::DoNotOptimize(t.stage->GetHints());
}
BENCHMARK(BM_HintSearch);

} // namespace

BENCHMARK_MAIN();
