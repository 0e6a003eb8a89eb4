#include "game/StageManager.h"

#include <limits>

#include <stdexcept>

#include "engine/Solitaire.h"
#include "game/CommandBuilder.h"
#include "game/GameError.h"
#include "game/ICardMotion.h"
#include "game/IGameFlowDispatcher.h"
#include "game/IGameHud.h"
#include "game/ISavedGameStore.h"
#include "game/IAdverts.h"
#include "game/ISoundPlayer.h"
#include "game/ITableView.h"
#include "platform/Log.h"
#include "storage/GameSettings.h"

namespace game {

StageManager* StageManager::instance = nullptr;

namespace {

constexpr const char* kLog = "stage";

DealContract MakeDealContract() {
    DealContract contract(7, std::vector<std::string>(7, " "));
    for (int r = 0; r < 7; ++r) {
        for (int c = 0; c < 7; ++c) {
            if (c == r)
                contract[r][c] = "1";
            else if (c > r)
                contract[r][c] = "0";
        }
    }
    return contract;
}

const StageServices& Checked(const StageServices& s) {
    if (!s.viewer || !s.table || !s.motion || !s.hud || !s.popups || !s.flow || !s.saved ||
        !s.clock || !s.deals || !s.settings || !s.stats)
        throw std::invalid_argument("StageManager needs every required service");
    return s;
}

} // namespace

StageManager::StageManager(const StageServices& s)
    : services(Checked(s)), executor(s.saved), commandUpdater(s.motion),
      managerLogic(*s.settings, *s.stats, s.hud), dealContract(MakeDealContract()),
      dealtRules(GameRules::FromSettings(*s.settings)), verdictWatch(s.verdict) {
    instance = this;
    // The game counted as played is written at once, not only with the next settings write.
    managerLogic.onFirstCount = s.saveSettings;
}

StageManager::~StageManager() {
    StopGameSteps();
    if (dealTask)
        services.clock->Cancel(*dealTask);
    if (instance == this)
        instance = nullptr;
}

void StageManager::Start() {
    services.settings->isGameStarted = false;
    services.flow->FromManagerToMenu();
}

bool StageManager::HasGame() const {
    return solitaire != nullptr && !dealPending;
}

void StageManager::Play(GameSound sound) const {
    if (!restoring && services.sound != nullptr && services.settings->isSoundSet)
        services.sound->Play(sound);
}

IGameClock::TaskId StageManager::Later(double seconds, std::function<void()> action) {
    const IGameClock::TaskId id = services.clock->After(seconds, std::move(action));
    gameSteps.push_back(id);
    return id;
}

void StageManager::StopGameSteps() {
    // Every delayed step belongs to the game it was started for; none may reach the next one.
    for (IGameClock::TaskId id : gameSteps)
        services.clock->Cancel(id);
    gameSteps.clear();
    StopAutoComplete();
    ++gameEpoch;
    // A check whose delayed step was stopped is armed again, so a game left for the menu
    // just after its last card still ends when it is seen complete again.
    if (winPending && !managerLogic.isGameWin)
        managerLogic.isAllowFinish = true;
    if (offerPending)
        managerLogic.isAllowAutoComplete = true;
    winPending = offerPending = false;
}

// ---- leaving and resetting ----------------------------------------------------------------

void StageManager::ResetActivity() {
    StopGameSteps();
    executor.Reset();
    commandUpdater.Reset();
    services.viewer->UnblinkAll();
    services.table->ResetView();
    services.hud->HideTriggers();
}

void StageManager::GeneralNewGame() {
    platform::LogInfo(kLog, "GeneralNewGame");
    ResetActivity();
    services.hud->VisibleButtonComplete(false);
    services.flow->FromManagerToNewGame();
}

void StageManager::GeneralRestartGame() {
    // Every way to a restart (HUD, result window, solution) keeps the deal and forgets the steps.
    services.saved->ClearAllDataCard(false);
    ResetActivity();
    services.flow->FromManagerToRestartGame();
}

void StageManager::GeneralBackToMenu() {
    ResetActivity();
    services.flow->FromManagerToMenu();
}

void StageManager::GeneralBackToCalendar() {
    ResetActivity();
    services.settings->isGameStarted = false;
    services.flow->FromManagerToCalendar();
}

void StageManager::GeneralBackToSettings() {
    services.flow->FromManagerToSettings();
}

// ---- restored games -------------------------------------------------------------------------

void StageManager::AddStatusGame(int score, int timer, int move) {
    managerLogic.SetBeginMove(move);
    managerLogic.SetBeginTimer(timer);
    // The saved score already holds the cumulative Vegas total: it replaces the start score.
    managerLogic.SetBeginScore(score);
}

// ---- adverts and the per-frame step ---------------------------------------------------------

bool StageManager::AdvertCovers() const {
    return services.adverts != nullptr && services.adverts->IsShowingFullScreen();
}

void StageManager::Update(float dt) {
    UpdateVerdict();
    // Under a full-screen advert the game holds still: no clock, no time penalty, no
    // automatic hint, no solution step.
    if (AdvertCovers())
        return;
    // The clock, its score decay and the automatic hint also wait while a window covers
    // the table.
    const bool covered = services.tableCovered && services.tableCovered();
    if (HasGame() && services.settings->isGameStarted && !managerLogic.isGameWin) {
        if (!covered && managerLogic.IncreaseTimers(dt))
            ShowAutoHint();
        CheckWin();
        CheckAutoComplete();
        services.saved->SaveTimeAndMove(managerLogic.moves, managerLogic.WholeSeconds(),
                                        managerLogic.score);
    }
    commandUpdater.Update();
}

double StageManager::NextDueIn() const {
    if ((commandUpdater.IsPlaying() || commandUpdater.HasQueued()) && !commandUpdater.IsPaused())
        return 0;
    if (AdvertCovers() || (services.tableCovered && services.tableCovered()))
        return std::numeric_limits<double>::infinity();
    if (HasGame() && services.settings->isGameStarted && !managerLogic.isGameWin)
        return managerLogic.NextTimerDue();
    return std::numeric_limits<double>::infinity();
}

} // namespace game
