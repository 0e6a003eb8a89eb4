// The HUD's buttons.

#include "game/DailyScoringCheck.h"
#include "game/IGameFlowDispatcher.h"
#include "game/IGameHud.h"
#include "game/IPopUpManager.h"
#include "game/ISoundPlayer.h"
#include "game/StageManager.h"
#include "storage/GameSettings.h"

namespace game {

void StageManager::OnBackToMenuPressed() {
    if (services.settings->isCalendarGame) {
        OnBreakGameReturnToCalendarClose();
        return;
    }
    // The menu saves the preferences and hands straight back: the game on the table, its
    // undo history and its waits stay as they are.
    services.flow->FromManagerToMenu();
}

void StageManager::OnShowManualPressed() {
    services.popups->ShowManual();
}

void StageManager::OnOptionsPressed() {
    GeneralBackToSettings();
}

void StageManager::OnNewGamePressed() {
    Play(GameSound::Up);
    GeneralNewGame();
}

// GeneralRestartGame itself forgets the saved steps, on this path as on every other.
void StageManager::OnRestartPressed() {
    GeneralRestartGame();
}

void StageManager::OnDailyChallengePressed() {
    // The same check as the menu's: daily games are scored the standard way.
    storage::GameSettings& settings = *services.settings;
    if (IsCalendarApproveGame(settings)) {
        OnBreakGameReturnToCalendarClose();
        return;
    }
    services.popups->ShowDialog(kChangeScoringHead, kChangeScoringText,
                                {UserWindow::ResultButtonData("Ok", 1,
                                                              [this, &settings] {
                                                                  ApproveCalendarScoring(settings);
                                                                  // closes the question too
                                                                  OnBreakGameReturnToCalendarClose();
                                                              }),
                                 UserWindow::ResultButtonData("Cancel", 2,
                                                              [this] { services.popups->Close(); })});
}

void StageManager::OnStatisticPressed() {
    services.popups->ShowStats();
}

} // namespace game
