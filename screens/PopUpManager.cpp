/*
 * Opens and closes the windows over the table, coordinating the animator's window stack with the
 * back-key entries. Opening creates a window from its template, names it after the template, fills
 * it in and pushes it on the stack; that name later serves to refuse duplicates and to find the
 * window again. Closing goes through the animator, which runs the entry's callback once the window
 * is destroyed. Back-key entries are counted apart from the stack, so a window opened with an
 * entry has to be closed in a way that removes one.
 */
#include "screens/PopUpManager.h"

#include "platform/scene/Node.h"
#include "platform/world/Scene.h"
#include "screens/BackAction.h"
#include "screens/BackScreen.h"
#include "screens/DialogWindowScreen.h"
#include "screens/EarnMedalWindowsScreen.h"
#include "screens/InputWindowScreen.h"
#include "screens/MainMenuScreen.h"
#include "screens/ResultWindowScreen.h"
#include "screens/ScrollWindowScreen.h"
#include "screens/TitledWindowScreen.h"
#include "screens/WinWindowsScreen.h"

namespace screens {

using Dir = PopUpAnimator::Direction;

PopUpManager* PopUpManager::instance = nullptr;

PopUpManager::PopUpManager(platform::Scene& scene, platform::Node& holderNode)
    : settings(WindowSettings::Instance()), scene(scene), holder(&holderNode) {
    // Components already on the holder are reused, so a holder gets one animator and one back-key
    // handler even if another manager was built on it before.
    animator = holder->GetComponent<PopUpAnimator>();
    if (!animator)
        animator = holder->AddComponent<PopUpAnimator>();
    back = holder->GetComponent<BackScreen>();
    if (!back)
        back = holder->AddComponent<BackScreen>();
    back->popUps = this;
    instance = this;
}

PopUpManager::~PopUpManager() {
    // A newer manager may have taken over instance, and that one must stay registered.
    if (instance == this)
        instance = nullptr;
    // The back-key handler belongs to the holder node, not to the manager, so its pointer is
    // cleared here. The holder must still exist at this point.
    if (back)
        back->popUps = nullptr;
}

namespace {

/// Hands the manager to the window's behaviour (whichever kind of window it is).
template <typename... Window> void HandOver(platform::Node& window, PopUpManager& manager) {
    ((window.GetComponent<Window>() ? void(window.GetComponent<Window>()->popUps = &manager)
                                    : void()),
     ...);
}

} // namespace

platform::Node* PopUpManager::SpawnPref(const std::string& pref, platform::Node& holderRT) {
    platform::Node* w = scene.Templates().Instantiate(pref, holderRT);
    // The presence checks and FindWindow compare this name with the template's, so without it
    // duplicates would open and CloseMenu would find nothing.
    w->SetName(pref);
    HandOver<UserWindow::MainMenuScreen, UserWindow::ResultWindowScreen,
             UserWindow::ScrollWindowScreen, UserWindow::TitledWindowScreen,
             UserWindow::WinWindowsScreen>(*w, *this);
    return w;
}

// Returns null when a window of this name is still on the stack, which includes one that is
// sliding out; the callback is then dropped without being run.
platform::Node* PopUpManager::Open(const std::string& pref, Dir direction, bool backEntry,
                                   std::function<void()> callback) {
    if (backEntry)
        back->AddWindow();
    if (animator->IsPresentWindowInPopUp(pref))
        return nullptr;
    platform::Node* w = SpawnPref(pref, *holder);
    // The entry is a reference into the animator's vector, valid only until the stack changes, so
    // it is used at once and not kept.
    PopUpData& entry = animator->Show(w, direction, std::move(callback));
    // Inside this statement back is the window's own BackAction and hides the member of the same
    // name.
    if (auto* back = w->GetComponent<BackAction>())
        entry.onBack = back->action;
    return w;
}

void PopUpManager::ShowStats() {
    Open(settings.StatsPref, Dir::FromDown, true);
}
void PopUpManager::ShowCenter() {
    Open(settings.CenterPref, Dir::FromDown, true);
}
void PopUpManager::ShowSettings() {
    Open(settings.SettingsPref, Dir::FromLeft, true);
}
// func becomes the stack entry's callback, so it runs when the window is destroyed after its slide
// out, not when a picture is tapped.
void PopUpManager::ShowCardBack(std::function<void()> func) {
    Open(settings.CardBackPref, Dir::FromLeft, true, std::move(func));
}
void PopUpManager::ShowCardFace(std::function<void()> func) {
    Open(settings.CardFacePref, Dir::FromLeft, true, std::move(func));
}
void PopUpManager::ShowPlayBackground(std::function<void()> func) {
    Open(settings.PlayBackgroundPref, Dir::FromLeft, true, std::move(func));
}
void PopUpManager::ShowRule() {
    Open(settings.RulePref, Dir::FromRight, true);
}
void PopUpManager::ShowControl() {
    Open(settings.ControlPref, Dir::FromRight, false);
}
void PopUpManager::ShowScoring() {
    Open(settings.ScoringPref, Dir::FromRight, false);
}
void PopUpManager::ShowDaily() {
    Open(settings.DailyPref, Dir::FromRight, false);
}
void PopUpManager::ShowTips() {
    Open(settings.TipsPref, Dir::FromRight, false);
}

void PopUpManager::ShowManual() {
    platform::Node* w = Open(settings.ManualPref, Dir::FromDown, false);
    // The first manual of a run opens with its menu sub-panel; once one has been shown the
    // manual comes without it (our templates are builders: the new window loses it).
    if (w && manualShown)
        if (platform::Node* sub = w->FindDescendant("MenuScreen"))
            sub->SetActive(false);
    // Set after the test above, so the first call still reads false and keeps the sub-panel.
    manualShown = true;
}

// A central window starts at {0, 0}, which the animator takes as having no slide: it appears at
// once and, when closed, is destroyed within the closing call.
void PopUpManager::ShowMenu() {
    Open(settings.MenuPref, Dir::Central, false);
}
void PopUpManager::ShowCalendar() {
    Open(settings.CalendarPref, Dir::Central, true);
}

void PopUpManager::ShowWin(std::function<void()> onClosed) {
    Open(settings.WinPref, Dir::Central, false, std::move(onClosed));
}

void PopUpManager::ShowDialog(const std::string& headData, const std::string& infoData,
                              const std::vector<UserWindow::ResultButtonData>& buttonData) {
    if (animator->IsPresentWindowInPopUp(settings.DialogPref))
        return;
    platform::Node* w = SpawnPref(settings.DialogPref, *holder);
    auto* dialog = w->GetComponent<UserWindow::DialogWindowScreen>();
    if (dialog) {
        // The window is filled in before it is pushed, so it starts its slide complete.
        dialog->Init(headData, infoData, buttonData);
        dialog->Build();
    }
    PopUpData& entry = animator->Show(w, Dir::FromRight, {});
    // The back key runs this action through CancelTopWindow; an empty one makes the key simply
    // close the dialog.
    if (dialog)
        entry.onBack = dialog->CancelAction();
}

void PopUpManager::ShowInput(const std::string& head, const std::string& input,
                             const std::string& hint,
                             const std::vector<UserWindow::ResultButtonData>& buttons,
                             std::function<void(const std::string&)> inputCallback,
                             const UserWindow::InputRules& rules) {
    if (animator->IsPresentWindowInPopUp(settings.InputPref))
        return;
    platform::Node* w = SpawnPref(settings.InputPref, *holder);
    if (auto* screen = w->GetComponent<UserWindow::InputWindowScreen>()) {
        // inputCallback goes to the screen, while the stack entry gets an empty callback, so
        // destroying the window does not by itself report any input.
        screen->Init(head, input, hint, buttons, std::move(inputCallback), rules);
        screen->Build();
    }
    animator->Show(w, Dir::FromRight, {});
}

void PopUpManager::ShowCollection(const std::string& head,
                                  const std::vector<UserWindow::CollectionData>& collectionData,
                                  const std::vector<UserWindow::ResultButtonData>& buttons) {
    if (animator->IsPresentWindowInPopUp(settings.CollectionPref))
        return;
    platform::Node* w = SpawnPref(settings.CollectionPref, *holder);
    if (auto* screen = w->GetComponent<UserWindow::CollectionWindowScreen>()) {
        screen->Init(head, collectionData, buttons);
        try {
            screen->Build();
        } catch (...) {
            // The window is not on the stack yet, so the animator would never remove it. With it
            // destroyed, the stack is unchanged and a later call can try again.
            w->Destroy(); // never a half-built window on the stack
            throw;
        }
    }
    animator->Show(w, Dir::FromUp, {});
}

void PopUpManager::ShowResult(const std::optional<UserWindow::ResultTextLineData>& titleData,
                              const std::vector<UserWindow::ResultTextLineData>& listData,
                              bool isAwarded,
                              const std::vector<UserWindow::ResultButtonData>& buttonData) {
    if (animator->IsPresentWindowInPopUp(settings.ResultPref))
        return;
    platform::Node* w = SpawnPref(settings.ResultPref, *holder);
    if (auto* screen = w->GetComponent<UserWindow::ResultWindowScreen>()) {
        screen->Init(titleData, listData, isAwarded, buttonData);
        screen->StartBuild();
    }
    animator->Show(w, Dir::FromLeft, {});
}

void PopUpManager::ShowScroll(const std::optional<UserWindow::ResultTextLineData>& titleData,
                              const std::vector<UserWindow::ResultTextLineData>& listData,
                              bool isAwarded,
                              const std::vector<UserWindow::ResultButtonData>& buttonData) {
    if (animator->IsPresentWindowInPopUp(settings.ScrollPref))
        return;
    platform::Node* w = SpawnPref(settings.ScrollPref, *holder);
    auto* screen = w->GetComponent<UserWindow::ScrollWindowScreen>();
    if (screen)
        screen->Init(titleData, listData, isAwarded, buttonData);
    // Unlike the result window, this one is built after the push, when Show has already set its
    // position, size delta and scale.
    animator->Show(w, Dir::FromLeft, {});
    if (screen)
        screen->Build();
}

void PopUpManager::SetScrollLine(std::size_t index, const UserWindow::ResultTextLineData& data) {
    if (platform::Node* w = animator->FindWindow(settings.ScrollPref))
        if (auto* screen = w->GetComponent<UserWindow::ScrollWindowScreen>())
            screen->SetLine(index, data);
}

// An announcement that arrives while another is open is dropped, not queued.
void PopUpManager::ShowEarnMedal(const std::string& medalSprite, const std::string& infoText,
                                 const std::vector<UserWindow::ResultButtonData>& buttons) {
    // Players want to see the medal they earned: the announcement is shown, one at a time.
    if (animator->IsPresentWindowInPopUp(settings.EarnMedalPref))
        return;
    platform::Node* w = SpawnPref(settings.EarnMedalPref, *holder);
    if (auto* screen = w->GetComponent<UserWindow::EarnMedalWindowsScreen>()) {
        screen->Init(medalSprite, infoText, buttons);
        screen->Build();
    }
    animator->Show(w, Dir::FromDown, {});
}

// Skips what Open does around the push: there is no duplicate check, no back-key entry and no
// handing over of the manager.
void PopUpManager::Show(platform::Node* origin, Dir direction, std::function<void()> callback) {
    animator->Show(origin, direction, std::move(callback));
}

void PopUpManager::Close() {
    animator->CloseLastWindow();
    back->RemoveWindow();
}

// The menu is opened without a back-key entry, so none is removed here; the calendar below has one
// and passes true.
void PopUpManager::CloseMenu() {
    if (platform::Node* menu = animator->FindWindow(settings.MenuPref))
        animator->CloseWindow(menu);
}

void PopUpManager::CloseCalendar() {
    if (platform::Node* calendar = animator->FindWindow(settings.CalendarPref))
        CloseWindow(calendar, true);
}

void PopUpManager::CloseWindow(const platform::Node* window, bool removeBackEntry) {
    const int before = animator->windowsCount;
    animator->CloseWindow(window);
    // The count alone does not show that a close began: with three windows open, a central top one
    // leaves two at once, while a sliding one keeps the count at three and sets isAnimating. If
    // the window is not found and no slide runs, the entry is kept.
    if (removeBackEntry && (animator->windowsCount != before || animator->isAnimating))
        back->RemoveWindow();
}

void PopUpManager::CancelTopWindow() {
    PopUpData* top = animator->Top();
    if (!top)
        return;
    // The identity and the action are copied out because the action may close the window, which
    // destroys the entry that top points to.
    const platform::Node* window = top->Identity();
    std::function<void()> cancel = top->onBack;
    if (cancel) {
        cancel();
        // The cancelling button usually closes its own window; close it when it did not.
        PopUpData* now = animator->Top();
        // Closes the window only if it is still on top and not already sliding out. If the action
        // opened another window above it, both stay. The pointer is only compared, so it does not
        // matter whether the node still exists.
        if (now && now->Identity() == window && !(animator->isAnimating && !animator->isForvard))
            animator->CloseWindow(window);
        return;
    }
    animator->CloseLastWindow();
}

} // namespace screens
