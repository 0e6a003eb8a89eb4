#pragma once
// The one place that moves the player between the table and the windows over
// it: each hand-over closes or opens the right window, deals when needed, keeps
// the screen flags of the settings record and shows or hides the banner.

#include "game/IGameFlowDispatcher.h"

#include <functional>

namespace storage {
class GameSettings;
}

namespace game::flow {

class IFlowWindows;

/// The screen-flow dispatcher of the table screen.
class GameFlowDispatcher : public IGameFlowDispatcher {
public:
    /// The dispatcher of the running table screen (null when there is none).
    static GameFlowDispatcher* instance;

    /// A dispatcher over the windows and the settings record; registers itself as instance.
    GameFlowDispatcher(IFlowWindows& windows, storage::GameSettings& settings);
    ~GameFlowDispatcher() override;
    GameFlowDispatcher(const GameFlowDispatcher&) = delete;
    GameFlowDispatcher& operator=(const GameFlowDispatcher&) = delete;

    std::function<void()> onNewGame;         ///< the stage manager's OnNewGame
    std::function<void()> onRestartGame;     ///< the stage manager's OnRestartGame
    std::function<void(bool)> visibleBanner; ///< shows or hides the advert banner (may be empty)

    void FromManagerToNewGame() override;
    void FromManagerToRestartGame() override;
    void FromManagerToMenu() override;
    void FromManagerToCalendar() override;
    void FromManagerToSettings() override;
    /// The menu's play: closes the menu and deals unless a started game is on the table.
    void FromMenuToGame();
    /// The menu's calendar button.
    void FromMenuToCalendar();
    /// The menu's settings button.
    void FromMenuToSettings();
    /// The calendar's play: a daily challenge is dealt.
    void FromCalendarToGame();
    /// Back from the calendar to the menu.
    void FromCalendarToMenu();
    /// Back from the settings: deals when a change needs a new game.
    void FromSettingsToGame();
    /// From the settings to the menu.
    void FromSettingsToMenu();

private:
    void Banner(bool visible) const;
    void Deal() const;

    IFlowWindows& windows_;
    storage::GameSettings& settings_;
};

} // namespace game::flow
