// Index
//   1. the instance and its lifetime
//   2. status figures, buttons and panels shown
//   3. adverts between deals and after aids
//   4. the main buttons: menu, manual, options, solution, hints, undo
//   5. the new-deal choice panel
//   6. solution playback buttons, the no-hints window
//   7. the notice that the table cannot be won

#include "game/hud/HUDController.h"

#include "game/ICardActions.h"
#include "game/IHUDActions.h"
#include "game/ISavedGameStore.h"
#include "game/hud/HideBottomPanelAnim.h"
#include "game/hud/StatusBar.h"
#include "platform/scene/Node.h"
#include "platform/ui/Text.h"
#include "storage/GameSettings.h"

namespace game::hud {

// ---- 1. the instance and its lifetime -------------------------------------------------------

HUDController* HUDController::_instance = nullptr;

namespace {
void Show(const platform::NodeRef& n, bool shown) {
    if (platform::Node* node = n.Get())
        node->SetActive(shown);
}
} // namespace

HUDController::HUDController() {
    _instance = this;
}

HUDController::~HUDController() {
    if (_instance == this)
        _instance = nullptr;
}

// ---- 2. status figures, buttons and panels shown --------------------------------------------

void HUDController::ResetStatusBars() {
    for (StatusBar* b : statusBars)
        b->reset();
    // Every deal resets the bars: the mode label follows the game now on the table.
    UpdateGameMode();
}
void HUDController::SetMove(int move) {
    for (StatusBar* b : statusBars)
        b->move(move);
}
void HUDController::SetTime(int seconds) {
    for (StatusBar* b : statusBars)
        b->time(seconds);
}
void HUDController::SetScore(int score) {
    for (StatusBar* b : statusBars)
        b->score(score);
}

void HUDController::SetSolutionLayout(bool isSet) {
    Show(topPanelPortrait, !isSet);
    for (HideBottomPanelAnim* p : {bottomPanel, bottomPanelLandscape})
        if (p)
            p->ShowSolutionControlls(isSet);
}

void HUDController::VisibleButtonComplete(bool visible) {
    const bool allowed = settings && settings->isAutoCompleteSet;
    for (const platform::NodeRef& b : buttonAutoComplete)
        Show(b, visible && allowed);
}

void HUDController::setTrigger(bool isFull, std::function<void()> action) {
    actionForTrigger = std::move(action);
    Show(isFull ? triggerFull : triggerLess, true);
}

void HUDController::HideTriggers() {
    Show(triggerLess, false);
    Show(triggerFull, false);
}

void HUDController::UpdateGameMode() {
    const char* mode = "WINNING";
    if (settings && settings->isCalendarGame)
        mode = "DAILY";
    else if (settings && settings->randomDeal)
        mode = "RANDOM";
    for (const platform::NodeRef& n : playModes)
        if (platform::Node* node = n.Get())
            if (auto* t = node->GetComponent<platform::Text>())
                t->SetText(mode);
}

void HUDController::SetBarsVisibility(bool isMoveTime, bool isMoveTime2, bool isScore) {
    for (StatusBar* b : statusBars)
        b->SetVisibility(isMoveTime, isMoveTime2, isScore);
}

void HUDController::EnableBannerSpace(bool isActive) {
    if (platform::Node* p = adsOffsetPort.Get())
        p->SetSizeDelta({0, isActive ? 140.0f : 0.0f});
    if (platform::Node* l = adsOffsetLand.Get())
        l->SetSizeDelta({0, isActive ? 320.0f : 0.0f});
}

void HUDController::triggerClick() {
    if (actionForTrigger) {
        std::function<void()> action = actionForTrigger; // it may replace itself
        action();
    }
}

void HUDController::HideChoicePanel() {
    if (popUpWindow)
        popUpWindow->hide();
}

void HUDController::ToggleBottomPanel() {
    HideChoicePanel();
    playClicked = false;
    isBottomPanelShown = !isBottomPanelShown;
    for (HideBottomPanelAnim* p : {bottomPanel, bottomPanelLandscape})
        if (p)
            p->ShowPanel(isBottomPanelShown);
}

// ---- 3. adverts between deals and after aids ------------------------------------------------

void HUDController::ShowAds() {
    countAdsNewGame += 1;
    if (countAdsNewGame < 4) {
        if (hooks.showInterstitial)
            hooks.showInterstitial();
        return;
    }
    countAdsNewGame = 0;
    if (hooks.showRewardVideo)
        hooks.showRewardVideo();
}

void HUDController::CountAndMaybeShowVideo(int& counter, int limit) {
    counter += 1;
    if (counter > limit) {
        counter = 0;
        if (hooks.showRewardVideo)
            hooks.showRewardVideo();
    }
}

// ---- 4. the main buttons: menu, manual, options, solution, hints, undo ----------------------

void HUDController::OnClickAnywhere() {
    if (managerCardActions)
        managerCardActions->OnClickAnywhere();
}

void HUDController::OnPressAutoComplete() {
    VisibleButtonComplete(false);
    if (hooks.onAuto)
        hooks.onAuto();
}

void HUDController::OnBackToMenuPressed() {
    if (managerHUD)
        managerHUD->OnBackToMenuPressed();
}

void HUDController::OnManualPressed() {
    if (managerHUD)
        managerHUD->OnShowManualPressed();
}

void HUDController::OnOptionsPressed() {
    if (managerHUD)
        managerHUD->OnOptionsPressed();
}

void HUDController::OnSolutionPressed() {
    // The playback restarts the deal, so the game in hand ends: the player is asked first,
    // and only a press that goes ahead counts towards the video offer.
    auto watch = [this] {
        OnClickAnywhere();
        if (managerHUD)
            managerHUD->OnSolutionPressed();
        // After the playback's deal has begun, so an offer waits for the cards to land.
        CountAndMaybeShowVideo(countAdsSolution, 2);
    };
    if (hooks.confirmSolution)
        hooks.confirmSolution(watch);
    else
        watch();
}

void HUDController::OnHintsPressed() {
    CountAndMaybeShowVideo(countAdsHitHint, 5);
    OnClickAnywhere();
    if (hooks.hasHint && hooks.hasHint()) {
        if (managerHUD)
            managerHUD->OnHintsPressed();
        return;
    }
    if (platform::Node* n = noHintsMessage.Get())
        if (auto* text = n->GetComponent<platform::Text>())
            text->SetText(hooks.isLost && hooks.isLost() ? kNoHintsLostText : kNoHintsText);
    for (const platform::NodeRef& n : noHintsDetected)
        Show(n, true);
}

void HUDController::OnUndoPressed() {
    CountAndMaybeShowVideo(countAdsHitUndo, 5);
    OnClickAnywhere();
    if (managerHUD)
        managerHUD->OnUndoPressed();
    if (hooks.startVisibleButtonComplete)
        hooks.startVisibleButtonComplete();
}

// ---- 5. the new-deal choice panel -----------------------------------------------------------

std::vector<HUD::ButtonModel> HUDController::ChoiceEntries() {
    std::vector<HUD::ButtonModel> e(5);
    e[0].setTitle("Daily Challenge").setAction([this] {
        playClicked = false;
        if (managerHUD)
            managerHUD->OnDailyChallengePressed();
        HideChoicePanel();
    });
    e[1].setTitle("Random Shuffle").setAction([this] {
        ShowAds();
        playClicked = false;
        if (managerHUD)
            managerHUD->OnNewGamePressed();
        // The stage manager reads the stored deal at the end of the frame, after this.
        if (savedGame)
            savedGame->ClearAllDataCard(true);
        if (settings) {
            settings->randomDeal = true;
            settings->isCalendarGame = false;
        }
        HideChoicePanel();
    });
    e[2].setTitle("Winning Deal").setAction([this] {
        DealWinning();
        HideChoicePanel();
    });
    e[3].setTitle("Restart This Game").setAction([this] {
        ShowAds();
        playClicked = false;
        if (managerHUD)
            managerHUD->OnRestartPressed();
        HideChoicePanel();
    });
    e[4].setTitle("Statistics").setAction([this] {
        playClicked = false;
        if (hooks.showStats)
            hooks.showStats();
        HideChoicePanel();
    });
    return e;
}

void HUDController::DealWinning() {
    ShowAds();
    playClicked = false;
    if (savedGame)
        savedGame->ClearAllDataCard(true);
    if (settings) {
        settings->randomDeal = false;
        settings->isCalendarGame = false;
    }
    if (managerHUD)
        managerHUD->OnNewGamePressed();
}

void HUDController::OnNewPressed() {
    if (playClicked) {
        HideChoicePanel();
    } else {
        OnClickAnywhere();
        if (popUpWindow)
            popUpWindow->show(ChoiceEntries());
    }
    playClicked = !playClicked;
}

// ---- 6. solution playback buttons, the no-hints window --------------------------------------

void HUDController::OnExitSolutionPressed() {
    if (managerHUD)
        managerHUD->OnExitSolution();
}

void HUDController::OnPauseSolutionPressed() {
    if (hooks.pauseSolution)
        hooks.pauseSolution();
}

void HUDController::OnPlaySolutionPressed() {
    if (hooks.continueSolution)
        hooks.continueSolution(Speed::Solution1x);
}

void HUDController::OnX2SolutionPressed() {
    if (hooks.continueSolution)
        hooks.continueSolution(Speed::Solution2x);
}

void HUDController::OnX3SolutionPressed() {
    if (hooks.continueSolution)
        hooks.continueSolution(Speed::Solution3x);
}

void HUDController::OnGiveUpPressed() {
    for (const platform::NodeRef& n : noHintsDetected)
        Show(n, false);
    if (managerHUD)
        managerHUD->OnNoUsefulHintsPressed();
}

void HUDController::OnCloseNoHintsPressed() {
    for (const platform::NodeRef& n : noHintsDetected)
        Show(n, false);
}

} // namespace game::hud

namespace game::hud {

// ---- 7. the notice that the table cannot be won ---------------------------------------------

void HUDController::ShowLostNotice(bool shown, int undos) {
    platform::Node* notice = lostNotice.Get();
    if (!notice)
        return;
    if (platform::Node* undo = notice->FindChild("UndoToWinnable")) {
        // One tap takes back every move since the table could last be won.
        undo->SetActive(undos > 0);
        if (platform::Node* caption = undo->FindChild("Caption"))
            if (auto* text = caption->GetComponent<platform::Text>())
                text->SetText(undos == 1 ? "Undo 1 Move" : "Undo " + std::to_string(undos) + " Moves");
    }
    notice->SetActive(shown);
}

void HUDController::OnUndoToWinnablePressed() {
    OnClickAnywhere();
    if (hooks.undoToWinnable)
        hooks.undoToWinnable(); // which checks the auto-complete offer again, as an undo does
}

void HUDController::OnNewDealAfterLostPressed() {
    Show(lostNotice, false);
    OnClickAnywhere();
    DealWinning(); // as the choice panel's "Winning Deal"
}

} // namespace game::hud
