#pragma once
// What the table's tests put in place of the HUD, the windows, the screen flow
// and the saved game: the HUD's touch shields are real (the deal must not be
// touched), the rest logs what the game asked for and keeps the game going.

#include "game/IGameFlowDispatcher.h"
#include "game/IGameHud.h"
#include "game/IPopUpManager.h"
#include "game/ISavedGameStore.h"

#include <string>

namespace game {
class StageManager;
}

namespace table {

class TouchShield;

/// The HUD in the table tests: the two touch shields and the figures it was given.
class TableHudStandIn : public game::IGameHud {
public:
    /// A HUD over the table's full-screen shield (may be null).
    explicit TableHudStandIn(TouchShield* shield) : shield_(shield) {}
    int move = 0, seconds = 0, score = 0; ///< the figures last shown
    bool partialShield = false;           ///< the partial shield is up
    bool solutionLayout = false;          ///< the solution controls are shown
    bool autoCompleteShown = false;       ///< the auto-complete button is shown
    int modeUpdates = 0;                  ///< times the mode labels were asked to follow the deal
    bool barsMoveTime = true, barsScore = true; ///< the status groups last asked for

    void ResetStatusBars() override { move = seconds = score = 0; }
    void SetMove(int m) override { move = m; }
    void SetTime(int s) override { seconds = s; }
    void SetScore(int s) override { score = s; }
    void SetSolutionLayout(bool isSet) override { solutionLayout = isSet; }
    void VisibleButtonComplete(bool visible) override { autoCompleteShown = visible; }
    void setTrigger(bool isFull, std::function<void()> action) override;
    void HideTriggers() override;
    void UpdateGameMode() override { ++modeUpdates; }
    void SetBarsVisibility(bool moveTime, bool, bool score) override {
        barsMoveTime = moveTime;
        barsScore = score;
    }
    void ShowLostNotice(bool, int) override {}
    /// The full shield is up.
    bool FullShield() const;

private:
    TouchShield* shield_;
};

/// The windows in the table tests: each is logged; the win window closes at once.
class TablePopUpsStandIn : public game::IPopUpManager {
public:
    std::string lastWindow; ///< the kind of the last window asked for

    void ShowManual() override;
    void ShowStats() override;
    void ShowWin(std::function<void()> onClosed) override;
    void ShowResult(const std::optional<UserWindow::ResultTextLineData>& titleData,
                    const std::vector<UserWindow::ResultTextLineData>& listData, bool isAwarded,
                    const std::vector<UserWindow::ResultButtonData>& buttonData) override;
    void ShowScroll(const std::optional<UserWindow::ResultTextLineData>& titleData,
                    const std::vector<UserWindow::ResultTextLineData>& listData, bool isAwarded,
                    const std::vector<UserWindow::ResultButtonData>& buttonData) override;
    void SetScrollLine(std::size_t, const UserWindow::ResultTextLineData&) override {}
    void ShowDialog(const std::string& headData, const std::string& infoData,
                    const std::vector<UserWindow::ResultButtonData>& buttonData) override;
    void Close() override {}
};

/// The screen flow in the table tests: deals go straight to the stage manager; the menu, which
/// would hand straight back to the game, deals when no game is on the table.
class TableFlowStandIn : public game::IGameFlowDispatcher {
public:
    game::StageManager* stage = nullptr; ///< set once the stage manager exists

    void FromManagerToNewGame() override;
    void FromManagerToRestartGame() override;
    void FromManagerToMenu() override;
    void FromManagerToCalendar() override;
    void FromManagerToSettings() override;
};

/// A saved game that restores nothing, so the engine side is always live.
class TableSavedGameStandIn : public game::ISavedGameStore {
public:
    int steps = 0; ///< actions logged and not dropped

    bool LoadSuccess() const override { return true; }
    void AddDataStep(int, int, int, bool) override { ++steps; }
    void RemoveDataStepInMatch() override { steps = steps > 0 ? steps - 1 : 0; }
    void ClearAllDataCard(bool) override { steps = 0; }
    void SaveTimeAndMove(int, int, int) override {}
};

} // namespace table
