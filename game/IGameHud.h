#pragma once
// What the stage manager and the table view show on the head-up display: status
// bars, the mode label, layouts, the auto-complete button and the two touch shields.

#include <functional>

namespace game {

/// The HUD as the game drives it.
class IGameHud {
public:
    virtual ~IGameHud() = default;
    /// Every status bar back to zero moves, 00:00:00 and score 0.
    virtual void ResetStatusBars() = 0;
    /// Every status bar shows this move count.
    virtual void SetMove(int move) = 0;
    /// Every status bar shows this many seconds.
    virtual void SetTime(int seconds) = 0;
    /// Every status bar shows this score.
    virtual void SetScore(int score) = 0;
    /// Solution controls instead of the main buttons (true) or back (false).
    virtual void SetSolutionLayout(bool isSet) = 0;
    /// Shows the auto-complete buttons (only when the setting is on) or hides them.
    virtual void VisibleButtonComplete(bool visible) = 0;
    /// Raises the full (isFull) or partial touch shield; a touch on it runs action.
    virtual void setTrigger(bool isFull, std::function<void()> action) = 0;
    /// Lowers both touch shields.
    virtual void HideTriggers() = 0;
    /// Every game-mode label names the kind of deal on the table.
    virtual void UpdateGameMode() = 0;
    /// Every status bar shows or hides its move, time and score groups.
    virtual void SetBarsVisibility(bool isMoveTime, bool isMoveTime2, bool isScore) = 0;
    /// Shows (with the undos that bring back a winnable table) or hides the small notice
    /// that the table can no longer be won.
    virtual void ShowLostNotice(bool shown, int undos) = 0;
};

} // namespace game
