#include "screens/MainMenuScreen.h"

#include "game/flow/GameFlowDispatcher.h"
#include "platform/scene/Node.h"
#include "screens/PopUpManager.h"
#include "storage/GameSettings.h"

namespace UserWindow {

namespace {
screens::PopUpManager* Manager() {
    return screens::PopUpManager::instance;
}
storage::GameSettings* Settings() {
    return Manager() ? Manager()->context.settings : nullptr;
}
game::flow::GameFlowDispatcher* Flow() {
    return game::flow::GameFlowDispatcher::instance;
}

// The scoring dialog outlives the menu (which closes at once), so its buttons hold no menu.
void AcceptStandardScoring() {
    if (storage::GameSettings* s = Settings()) {
        s->isStandardSet = true;
        s->isVegasSet = false;
        s->isCumulativeVegasSet = false;
        s->isOneCardSet = true;
    }
    if (auto* m = Manager())
        m->Close();
    if (auto* f = Flow())
        f->FromMenuToCalendar();
}

void CloseDialog() {
    if (auto* m = Manager())
        m->Close();
}
} // namespace

void MainMenuScreen::Start() {
    // Start runs after the code that opened the menu has returned, so the hand-over
    // never runs inside ShowMenu.
    if (auto* m = Manager(); m && m->context.savePreferences)
        m->context.savePreferences();
    Show2x(false);
    if (storage::GameSettings* s = Settings())
        s->isCalendarGame = false;
    PlayGame();
}

void MainMenuScreen::PlayGame() {
    if (auto* f = Flow())
        f->FromMenuToGame();
}

void MainMenuScreen::ShowSettings() {
    if (auto* f = Flow())
        f->FromMenuToSettings();
}

bool MainMenuScreen::IsCalendarApproveGame() const {
    const storage::GameSettings* s = Settings();
    return s && s->isStandardSet;
}

void MainMenuScreen::ShowCallendar() {
    if (IsCalendarApproveGame()) {
        if (auto* f = Flow())
            f->FromMenuToCalendar();
        return;
    }
    if (auto* m = Manager())
        m->ShowDialog("CHANGE SCORING",
                      "The score setting will be changed\nto standard type for Daily "
                      "Challenge.\nWould you like to continue?",
                      {ResultButtonData("Ok", 1, AcceptStandardScoring),
                       ResultButtonData("Cancel", 2, CloseDialog)});
}

void MainMenuScreen::ShowStats() {
    if (auto* m = Manager())
        m->ShowStats();
}

void MainMenuScreen::ShowCenter() {
    if (auto* m = Manager())
        m->ShowCenter();
}

void MainMenuScreen::OnOk() {
    AcceptStandardScoring();
}

void MainMenuScreen::OnCancel() {
    CloseDialog();
}

void MainMenuScreen::Show2x(bool isShow) {
    if (platform::Node* badge = calebdarDoublerObj.Get())
        badge->SetActive(isShow);
}

} // namespace UserWindow
