/*
 * Of the store's operations only the reset of the stored deal has an effect here.
 */
#include "game/NoSavedGame.h"

#include "storage/GameSettings.h"

#include <utility>

namespace game {

NoSavedGame::NoSavedGame(storage::GameSettings& settings, std::function<void()> saveSettings)
    : settings_(settings), saveSettings_(std::move(saveSettings)) {}

void NoSavedGame::ClearAllDataCard(bool resetGameData) {
    if (!resetGameData)
        return;
    // Emptied before the callback runs, so the settings are written with the cleared record.
    settings_.calendarData = {"", ""};
    if (saveSettings_)
        saveSettings_();
}

} // namespace game
