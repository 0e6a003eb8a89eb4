#pragma once
// The screen-flow dispatcher as the stage manager uses it: the one place that
// closes and opens windows and starts deals when the player changes screen.

namespace game {

/// The hand-overs from the table to the other screens.
class IGameFlowDispatcher {
public:
    virtual ~IGameFlowDispatcher() = default;
    /// Deal a new game (ends in the stage manager's OnNewGame).
    virtual void FromManagerToNewGame() = 0;
    /// Deal the same game again (ends in OnRestartGame).
    virtual void FromManagerToRestartGame() = 0;
    /// Show the main menu over the table.
    virtual void FromManagerToMenu() = 0;
    /// Show the daily-challenge calendar.
    virtual void FromManagerToCalendar() = 0;
    /// Show the settings screen.
    virtual void FromManagerToSettings() = 0;
};

} // namespace game
