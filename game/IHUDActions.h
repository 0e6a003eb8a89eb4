#pragma once
// The head-up display's buttons, as the HUD forwards them to the game.

namespace game {

/// Receiver of the HUD's buttons (the stage manager).
class IHUDActions {
public:
    virtual ~IHUDActions() = default;
    /// Leave the table for the menu (or, in a daily challenge, for the calendar).
    virtual void OnBackToMenuPressed() = 0;
    /// Open the manual.
    virtual void OnShowManualPressed() = 0;
    /// Open the settings.
    virtual void OnOptionsPressed() = 0;
    /// Play the deal's recorded winning line.
    virtual void OnSolutionPressed() = 0;
    /// Deal a new game.
    virtual void OnNewGamePressed() = 0;
    /// Deal the same game again.
    virtual void OnRestartPressed() = 0;
    /// Leave for the daily-challenge calendar, giving the game up.
    virtual void OnDailyChallengePressed() = 0;
    /// Open the statistics.
    virtual void OnStatisticPressed() = 0;
    /// Show a hint.
    virtual void OnHintsPressed() = 0;
    /// Take back the last move.
    virtual void OnUndoPressed() = 0;
    /// Give the game up from the no-hints notice.
    virtual void OnNoUsefulHintsPressed() = 0;
    /// Pause the solution playback and ask what to do next.
    virtual void OnExitSolution() = 0;
};

} // namespace game
