/*
 * Moves the player between the table and the windows over it. The handlers combine window calls,
 * flags in the shared settings record and two kinds of callback, dealing and banner, which are
 * skipped when unset. Flags that describe the coming game are set before Deal, because the
 * callback runs at once.
 */
#include "game/flow/GameFlowDispatcher.h"

#include "game/flow/IFlowWindows.h"
#include "storage/GameSettings.h"

namespace game::flow {

GameFlowDispatcher* GameFlowDispatcher::instance = nullptr;

GameFlowDispatcher::GameFlowDispatcher(IFlowWindows& windows, storage::GameSettings& settings)
    : windows_(windows), settings_(settings) {
    instance = this;
}

GameFlowDispatcher::~GameFlowDispatcher() {
    // Destroying an older dispatcher must not clear the registration of a newer one.
    if (instance == this)
        instance = nullptr;
}

void GameFlowDispatcher::Banner(bool visible) const {
    if (visibleBanner)
        visibleBanner(visible);
}

void GameFlowDispatcher::Deal() const {
    if (onNewGame)
        onNewGame();
}

void GameFlowDispatcher::FromManagerToMenu() {
    settings_.isMenu = true;
    windows_.ShowMenu();
}

void GameFlowDispatcher::FromManagerToCalendar() {
    windows_.ShowCalendar();
    Banner(false);
}

void GameFlowDispatcher::FromManagerToSettings() {
    settings_.isMenu = false;
    windows_.ShowSettings();
    Banner(false);
}

void GameFlowDispatcher::FromManagerToNewGame() {
    Deal();
}

void GameFlowDispatcher::FromManagerToRestartGame() {
    if (onRestartGame)
        onRestartGame();
}

void GameFlowDispatcher::FromMenuToGame() {
    settings_.isMenu = false;
    // The menu closes itself by identity: whatever lies under or over it stays open.
    windows_.CloseMenu();
    // A started game stays on the table; without one, a deal is made before the banner returns.
    if (!settings_.isGameStarted)
        Deal();
    Banner(true);
}

void GameFlowDispatcher::FromMenuToCalendar() {
    windows_.CloseMenu();
    settings_.isMenu = false;
    windows_.ShowCalendar();
}

// The menu is not closed here, unlike on the way to the calendar.
void GameFlowDispatcher::FromMenuToSettings() {
    settings_.isMenu = true;
    windows_.ShowSettings();
    Banner(false);
}

void GameFlowDispatcher::FromCalendarToGame() {
    // The calendar closes itself by identity: a window over it (its own or the game's)
    // never takes its place.
    windows_.CloseCalendar();
    // Both flags are in place before Deal, so the callback already sees a calendar game that has
    // not started.
    settings_.isGameStarted = false;
    settings_.isCalendarGame = true;
    Deal();
    Banner(true);
}

void GameFlowDispatcher::FromCalendarToMenu() {
    windows_.CloseCalendar();
    settings_.isMenu = true;
    settings_.isCalendarGame = false;
    windows_.ShowMenu();
}

void GameFlowDispatcher::FromSettingsToGame() {
    if (settings_.isCriticalChanges) {
        // Cleared first, so one change leads to one new deal; with no such change the current game
        // goes on.
        settings_.isCriticalChanges = false;
        Deal();
    }
    Banner(true);
}

void GameFlowDispatcher::FromSettingsToMenu() {
    windows_.ShowMenu();
}

} // namespace game::flow
