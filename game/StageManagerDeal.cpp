// Dealing: the stored deal record first, else one drawn from the deal source; a record
// that does not read gives way to another, and when none can be dealt the player is told.
// Restarting the deal on the table.

#include "engine/CalendarParser.h"
#include "engine/Solitaire.h"
#include "game/CommandBuilder.h"
#include "game/ICardMotion.h"
#include "game/IGameHud.h"
#include "game/IPopUpManager.h"
#include "game/ISavedGameStore.h"
#include "game/ITableView.h"
#include "game/StageManager.h"
#include "platform/Log.h"
#include "storage/GameSettings.h"

#include <fmt/format.h>

namespace game {

namespace {

constexpr const char* kLog = "stage";
// Records drawn for one deal before the table gives up and says so.
constexpr int kDrawsPerDeal = 8;

} // namespace

void StageManager::OnNewGame() {
    // Whoever asks for the deal (the HUD, a result window, the settings screen's return),
    // nothing of the previous game may survive into the new one.
    StopGameSteps();
    executor.Reset();
    commandUpdater.Reset();
    services.motion->ClearAllMoves();
    services.viewer->UnblinkAll();
    services.table->RemoveCards();
    dealPending = true;
    if (dealTask)
        services.clock->Cancel(*dealTask);
    // The deal reads the stored record at the end of the frame, after everything else this
    // frame does (such as clearing the stored deal) has been done.
    dealTask = services.clock->AtEndOfFrame([this] {
        dealTask.reset();
        DealWhenUncovered();
    });
}

void StageManager::DealWhenUncovered() {
    // A full-screen advert asked for with the new deal plays first; the cards wait for it.
    if (AdvertCovers()) {
        dealTask = services.clock->After(kAdvertRecheck, [this] {
            dealTask.reset();
            DealWhenUncovered();
        });
        return;
    }
    DealNow();
}

DealRecord StageManager::DrawRecord() {
    // Drawn for the rules of the deal being made: a Vegas game gets a deal winnable within
    // its recycle limit, with a line that stays within it.
    DealRecord record = services.deals->GetFor(dealtRules);
    services.settings->calendarData = record;
    if (services.saveSettings)
        services.saveSettings();
    return record;
}

bool StageManager::DealFrom(const DealRecord& record, const char* what) {
    try {
        auto deck = SolitaireEngine::CalendarParser::DeckParse(record[0]);
        auto line = SolitaireEngine::CalendarParser::SolutionCommandsParse(record[1]);
        solitaire = std::make_unique<SolitaireEngine::Solitaire>(std::move(deck), std::move(line));
    } catch (const std::exception& e) {
        platform::LogError(kLog, "{} unreadable ({}); drawing a new one", what, e.what());
        return false;
    }
    currentRecord = record;
    return true;
}

bool StageManager::InitSolitaire() {
    solitaire.reset();
    noDealReason.clear();
    std::string fault = "no record of it reads";
    const DealRecord stored = services.settings->calendarData;
    if (!stored[0].empty() && DealFrom(stored, "stored deal"))
        return true;
    // A drawn record that does not read is dropped for another: the source may hold good ones.
    for (int draw = 0; draw < kDrawsPerDeal; ++draw) {
        DealRecord record;
        try {
            record = DrawRecord();
        } catch (const std::exception& e) {
            platform::LogError(kLog, "no deal can be drawn: {}", e.what());
            fault = e.what();
            break;
        }
        if (DealFrom(record, "drawn deal"))
            return true;
    }
    // Nothing to deal: no record is kept that would fail the same way at the next deal.
    noDealReason = fmt::format("no deal can be made from the deal table {} ({})",
                               services.settings->DealTableName(dealtRules.isOneCard), fault);
    services.settings->calendarData = {"", ""};
    if (services.saveSettings)
        services.saveSettings();
    return false;
}

void StageManager::ShowNoDeal() {
    platform::LogError(kLog, "no deal could be made ({}); the table stays empty", noDealReason);
    using UserWindow::ResultButtonData;
    services.popups->ShowDialog(
        "NO DEAL", "The deals packaged with the game cannot be read. Please reinstall the game.",
        {ResultButtonData("Menu", 2, [this] {
            services.popups->Close();
            GeneralBackToMenu();
        })});
}

void StageManager::DealNow() {
    // A saved game waiting to be resumed is dealt again from its own record, under the rules
    // it was dealt with, whatever the settings say now.
    const std::optional<SavedDeal> resumed = services.saved->PendingRestore();
    if (resumed) {
        dealtRules = resumed->rules;
        services.settings->calendarData = resumed->record;
    } else {
        dealtRules = GameRules::ForDeal(*services.settings);
    }
    if (!InitSolitaire()) {
        commandBuilder.reset();
        dealPending = false;
        ShowNoDeal();
        return;
    }
    services.hud->ResetStatusBars();
    managerLogic.InitScoring(dealtRules);
    const auto holders = solitaire->GetStackHolderId();
    services.viewer->Init(holders.NULL_CARD(), holders.DECK_STACK_HOLDER(),
                          holders.FOUNDATION_STACK_HOLDER(), holders.TABLEAU_STACK_HOLDER(),
                          solitaire->GetStartingCards(), dealContract);
    commandBuilder = std::make_unique<ManagerUtils::CommandBuilder>(
        *solitaire, *this, *services.viewer, dealtRules.IsStandard(), services.saved);
    dealPending = false;
    if (resumed)
        services.saved->DealCardContinueMode();
    else
        services.saved->NewDeal();
}

void StageManager::OnRestartGame() {
    if (solitaire == nullptr) {
        OnNewGame();
        return;
    }
    if (AdvertCovers()) {
        // the replay is dealt once the advert asked for with it has closed
        if (dealTask)
            services.clock->Cancel(*dealTask);
        dealTask = services.clock->After(kAdvertRecheck, [this] {
            dealTask.reset();
            OnRestartGame();
        });
        return;
    }
    StopGameSteps();
    executor.Reset();
    commandUpdater.Reset();
    services.saved->NewDeal(); // the history goes, and the steps with it
    services.hud->ResetStatusBars();
    managerLogic.InitScoring(dealtRules);
    solitaire->Restart();
    // A replay after a win (which clears the stored deal) keeps its deal stored, so that a
    // later deal from the menu continues with it rather than drawing another.
    if (services.settings->calendarData[0].empty() && !currentRecord[0].empty()) {
        services.settings->calendarData = currentRecord;
        if (services.saveSettings)
            services.saveSettings();
    }
    services.table->ResetView();
    services.viewer->Restart(solitaire->GetStartingCardsId(),
                             [] { platform::LogInfo(kLog, "cards are dealt"); });
}

} // namespace game
