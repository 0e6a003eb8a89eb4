// The HUD's buttons.

#include "game/IGameHud.h"
#include "game/IPopUpManager.h"
#include "game/ISoundPlayer.h"
#include "game/StageManager.h"
#include "storage/GameSettings.h"

namespace game {

void StageManager::OnBackToMenuPressed() {
    if (services.settings->isCalendarGame)
        OnBreakGameReturnToCalendarClose();
    else
        GeneralBackToMenu();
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
    OnBreakGameReturnToCalendarClose();
}

void StageManager::OnStatisticPressed() {
    services.popups->ShowStats();
}

} // namespace game
