/*
 * Acts as a pass-through: once started, the menu saves the preferences, marks the game as an
 * ordinary one and goes on to play. The button handlers reach the settings, the flow and the other
 * windows through popUps, and skip whatever part of it is null. The way to the calendar is the one
 * with a condition, as it may first ask for a change of scoring.
 */
#include "screens/MainMenuScreen.h"

#include "game/DailyScoringCheck.h"
#include "game/flow/GameFlowDispatcher.h"
#include "platform/scene/Node.h"
#include "screens/PopUpManager.h"
#include "storage/GameSettings.h"

namespace UserWindow {

namespace {
storage::GameSettings* Settings(const screens::PopUpManager* popUps) {
    return popUps ? popUps->context.settings : nullptr;
}
game::flow::GameFlowDispatcher* Flow(const screens::PopUpManager* popUps) {
    return popUps ? popUps->context.flow : nullptr;
}

// The scoring dialog outlives the menu (which closes at once), so its buttons hold no menu,
// only the manager.
void AcceptStandardScoring(screens::PopUpManager* popUps) {
    // The order matters: the scoring is approved before the flow heads for the calendar, and the
    // dialog is closed before the flow moves on.
    if (storage::GameSettings* s = Settings(popUps))
        game::ApproveCalendarScoring(*s);
    if (popUps)
        popUps->Close();
    if (auto* f = Flow(popUps))
        f->FromMenuToCalendar();
}

void CloseDialog(screens::PopUpManager* popUps) {
    if (popUps)
        popUps->Close();
}
} // namespace

void MainMenuScreen::Start() {
    // Start runs after the code that opened the menu has returned, so the hand-over
    // never runs inside ShowMenu.
    if (popUps && popUps->context.savePreferences)
        popUps->context.savePreferences();
    Show2x(false);
    // Cleared before PlayGame, so the flag is already down when the flow takes over.
    if (storage::GameSettings* s = Settings(popUps))
        s->isCalendarGame = false;
    PlayGame();
}

void MainMenuScreen::PlayGame() {
    if (auto* f = Flow(popUps))
        f->FromMenuToGame();
}

void MainMenuScreen::ShowSettings() {
    if (auto* f = Flow(popUps))
        f->FromMenuToSettings();
}

bool MainMenuScreen::IsCalendarApproveGame() const {
    const storage::GameSettings* s = Settings(popUps);
    // Without settings the answer is no, so ShowCallendar asks; Ok then skips the approval but
    // still closes the dialog and calls the flow, if there is one.
    return s && game::IsCalendarApproveGame(*s);
}

void MainMenuScreen::ShowCallendar() {
    if (IsCalendarApproveGame()) {
        if (auto* f = Flow(popUps))
            f->FromMenuToCalendar();
        return;
    }
    if (screens::PopUpManager* pm = popUps)
        pm->ShowDialog(game::kChangeScoringHead, game::kChangeScoringText,
                       {ResultButtonData("Ok", 1, [pm] { AcceptStandardScoring(pm); }),
                        ResultButtonData("Cancel", 2, [pm] { CloseDialog(pm); })});
}

void MainMenuScreen::ShowStats() {
    if (popUps)
        popUps->ShowStats();
}

void MainMenuScreen::ShowCenter() {
    if (popUps)
        popUps->ShowCenter();
}

// Takes the same path as the dialog's own Ok button.
void MainMenuScreen::OnOk() {
    AcceptStandardScoring(popUps);
}

void MainMenuScreen::OnCancel() {
    CloseDialog(popUps);
}

void MainMenuScreen::OnDebug() {
    if (storage::GameSettings* s = Settings(popUps)) {
        s->startDay = 1;
        s->startMonth = 11;
        s->startYear = 2016;
    }
}

void MainMenuScreen::OnDebugSettingsClear() {
    if (popUps && popUps->context.debugReset)
        popUps->context.debugReset();
}

void MainMenuScreen::Show2x(bool isShow) {
    // The reference may yield no node, in which case there is no badge to switch.
    if (platform::Node* badge = calebdarDoublerObj.Get())
        badge->SetActive(isShow);
}

} // namespace UserWindow
