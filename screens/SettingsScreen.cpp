// Index
//   1. opening: the switches, marks and thumbnails as the settings are
//   2. switches
//   3. orientation and draw
//   4. scoring, its question and the cumulative reset
//   5. appearance and the other windows
//   6. leaving

#include "screens/SettingsScreen.h"

#include "platform/Log.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "screens/PopUpManager.h"
#include "screens/SwitchScript.h"
#include "screens/WhileAlive.h"
#include "screens/WindowServices.h"
#include "storage/GameSettings.h"
#include "table/ImageSettings.h"

namespace screens {

namespace {

using game::GameSound;
using UserWindow::ResultButtonData;

// An index past the end or a node that is gone is skipped, so a window may carry fewer marks than
// there are choices.
void Show(const std::vector<platform::NodeRef>& marks, std::size_t index, bool shown) {
    if (index < marks.size())
        if (platform::Node* n = marks[index].Get())
            n->SetActive(shown);
}

} // namespace

// ---- 1. opening ---------------------------------------------------------------------------------

void SettingsScreen::Start() {
    // The handlers below use services and its settings without asking again, so both have to be
    // set before the window is opened.
    if (!services || !services->settings)
        return;
    const storage::GameSettings& s = *services->settings;
    services->Play(GameSound::Shift);
    for (auto [view, flag] : {std::pair{soundSwitch, s.isSoundSet},
                              std::pair{playAutoTapMoveSwitch, s.isAutoTapMoveSet},
                              std::pair{playAutoHintSwitch, s.isAutoHintSet},
                              std::pair{smartHintSwitch, s.isSmartHintSet},
                              std::pair{lostNoticeSwitch, s.isLostNoticeSet},
                              std::pair{autoCompleteSwitch, s.isAutoCompleteSet}})
        if (view)
            view->Init(flag);
    ShowOrientationMarks();
    for (auto [view, flag] :
         {std::pair{handSwitch, s.isHandSet}, std::pair{effectsSwitch, s.isEffectSet},
          std::pair{viewScoreTimeSwitch, s.isMoveTimeSet},
          std::pair{CongratsScreenSwitch, s.isCongratsScreenSet}})
        if (view)
            view->Init(flag);
    ShowDrawMarks();
    ShowScoringMarks();
    // Remembers the mode in force on opening, with the numbers ApplyScoring takes: 0 standard, 1
    // Vegas, 2 cumulative. OnCancelChange goes back to it.
    prevScoringMode = s.isCumulativeVegasSet ? 2 : s.isVegasSet ? 1 : 0;
    RefreshThumbnails();
}

// ---- 2. switches --------------------------------------------------------------------------------

void SettingsScreen::Toggle(bool& flag, SwitchScript* view) {
    // The flag is a reference into the settings, so the change counts from here on. Nothing is
    // saved at this point; OnBack does that, or ToggleShown for the switches that go through it.
    flag = !flag;
    if (view)
        view->SwitchTo(flag);
    services->Play(flag ? GameSound::Up : GameSound::Down);
}

void SettingsScreen::OnSound() {
    storage::GameSettings& s = *services->settings;
    // Toggle is not used, since it would ask for the Down sound when switching off. The flag
    // changes first, so that Play already meets the new setting.
    s.isSoundSet = !s.isSoundSet;
    if (soundSwitch)
        soundSwitch->SwitchTo(s.isSoundSet);
    // Turned off, nothing sounds; turned on, the switch says so.
    services->Play(GameSound::Up);
}

void SettingsScreen::ToggleShown(bool& flag, SwitchScript* view) {
    Toggle(flag, view);
    // The table and the HUD show the change at once, and it is kept at once.
    if (services->updateViewSettings)
        services->updateViewSettings();
    if (services->savePreferences)
        services->savePreferences();
}

void SettingsScreen::OnHand() {
    ToggleShown(services->settings->isHandSet, handSwitch);
}

void SettingsScreen::OnViewScore() {
    ToggleShown(services->settings->isMoveTimeSet, viewScoreTimeSwitch);
}

void SettingsScreen::OnEffectSet() {
    Toggle(services->settings->isEffectSet, effectsSwitch);
}

void SettingsScreen::OnAutoCompleteSet() {
    Toggle(services->settings->isAutoCompleteSet, autoCompleteSwitch);
    // Runs after the toggle, so the receiver gets the new value and not the one before the click.
    if (services->resetAllowAutoComplete)
        services->resetAllowAutoComplete(services->settings->isAutoCompleteSet);
}

void SettingsScreen::OnPlayAutoTapMove() {
    Toggle(services->settings->isAutoTapMoveSet, playAutoTapMoveSwitch);
}

void SettingsScreen::OnPlayAutoHint() {
    Toggle(services->settings->isAutoHintSet, playAutoHintSwitch);
}

void SettingsScreen::OnSmartHint() {
    Toggle(services->settings->isSmartHintSet, smartHintSwitch);
}

void SettingsScreen::OnLostNotice() {
    Toggle(services->settings->isLostNoticeSet, lostNoticeSwitch);
}

void SettingsScreen::OnAnimationCongratsScreen() {
    Toggle(services->settings->isCongratsScreenSet, CongratsScreenSwitch);
}

// ---- 3. orientation and draw --------------------------------------------------------------------

void SettingsScreen::OnOrientation(int value) {
    using O = storage::GameSettings::OrientationType;
    // The buttons count differently from the marks: value 0 is automatic, which lights mark 2,
    // while value 1 is portrait, which lights mark 0. A value other than 0 and 1 means landscape.
    services->settings->orientationType = value == 0   ? O::Auto
                                          : value == 1 ? O::Portrait
                                                       : O::LandSpace;
    services->Play(GameSound::Up);
    ShowOrientationMarks();
}

void SettingsScreen::ShowOrientationMarks() {
    using O = storage::GameSettings::OrientationType;
    const O o = services->settings->orientationType;
    // The marks run portrait, landscape, automatic.
    Show(orientationObj, 0, o == O::Portrait);
    Show(orientationObj, 1, o == O::LandSpace);
    Show(orientationObj, 2, o == O::Auto);
}

// True means the change is refused and the player has been told so; the caller must then return
// before it writes a setting. Outside a daily challenge it does nothing and returns false.
bool SettingsScreen::RefusedInDailyChallenge() {
    if (!services->settings->isCalendarGame)
        return false;
    services->popups->ShowDialog(
        "Can not be changed!",
        "You cannot change the score\nor draw method\nin the meddle of Daily Challenge.",
        {ResultButtonData("Close", 2, WhileAlive(this, &SettingsScreen::OnCloseCalendarWarning))});
    return true;
}

void SettingsScreen::OnNumberOfSuits(bool isOneCard) {
    storage::GameSettings& s = *services->settings;
    // Asked before the write, so a refused click leaves both the setting and its marks as they
    // were.
    if (RefusedInDailyChallenge())
        return;
    s.isOneCardSet = isOneCard;
    ShowDrawMarks();
}

void SettingsScreen::ShowDrawMarks() {
    // The two marks read the same flag in opposite senses, so one of them is on and the other off.
    Show(suitCardObjs, 0, services->settings->isOneCardSet);
    Show(suitCardObjs, 1, !services->settings->isOneCardSet);
}

void SettingsScreen::OnCloseCalendarWarning() {
    services->popups->Close();
}

// ---- 4. scoring ---------------------------------------------------------------------------------

void SettingsScreen::ApplyScoring(int value) {
    // Sets all three flags from one number, so exactly one of them is true afterwards. A value
    // other than 0 and 1 falls to the cumulative mode.
    storage::GameSettings& s = *services->settings;
    s.isStandardSet = value == 0;
    s.isVegasSet = value == 1;
    s.isCumulativeVegasSet = value != 0 && value != 1;
}

void SettingsScreen::OnScoring(int value) {
    // A daily challenge is scored the standard way from its first card to its last.
    if (RefusedInDailyChallenge())
        return;
    // The new mode is written before the question is asked, so the marks behind the dialog already
    // show it. If the window opened in mode 2 and the player picks 1, Cancel applies 2 again,
    // while Ok leaves 1 in place and ends the game.
    ApplyScoring(value);
    services->Play(GameSound::Up);
    ShowScoringMarks();
    services->popups->ShowDialog(
        "CHANGE SETTING", "It will end your current game.\nAre you sure?",
        {ResultButtonData("Ok", 1, WhileAlive(this, &SettingsScreen::OnOkChange)),
         ResultButtonData("Cancel", 2, WhileAlive(this, &SettingsScreen::OnCancelChange))});
}

void SettingsScreen::OnOkChange() {
    WindowServices* sv = services; // the window goes with CloseSelf
    storage::GameSettings& s = *sv->settings;
    // The question lies on top, so it is closed before the settings window. From CloseSelf on,
    // only the local sv and s may be used, no members.
    sv->popups->Close();
    CloseSelf();
    // A deal drawn for the old mode may not be winnable in the new one: draw afresh.
    s.isCriticalChanges = true;
    // The flag above has to be set before this call, so that the deal is cleared with the change
    // of mode already known.
    if (sv->clearSavedGameAndDeal)
        sv->clearSavedGameAndDeal();
    if (sv->settingsToGame)
        sv->settingsToGame();
    // Saved last, so that the new mode and whatever the calls above changed in the settings are
    // included.
    if (sv->savePreferences)
        sv->savePreferences();
}

void SettingsScreen::OnCancelChange() {
    // Undoes the write made by OnScoring. The marks are drawn again before the dialog closes, and
    // the running game is not touched.
    ApplyScoring(prevScoringMode);
    ShowScoringMarks();
    services->popups->Close();
}

void SettingsScreen::ShowScoringMarks() {
    const storage::GameSettings& s = *services->settings;
    Show(scroingObjs, 0, s.isStandardSet);
    Show(scroingObjs, 1, s.isVegasSet);
    Show(scroingObjs, 2, s.isCumulativeVegasSet);
    // The block is taller while the reset button shows. Height and button are set on every call,
    // so leaving the cumulative mode shrinks the block again; its width stays as it is.
    if (platform::Node* block = layoutElementPlay.Get())
        block->SetSizeDelta({block->Rect().sizeDelta.x,
                             s.isCumulativeVegasSet ? kPlayHeightWithReset : kPlayHeight});
    if (platform::Node* reset = resetScore.Get())
        reset->SetActive(s.isCumulativeVegasSet);
}

void SettingsScreen::OnScoringReset() {
    services->popups->ShowDialog(
        "RESET CUMULATIVE SCORE", "Delete current cumulative scores.\nAre you sure?",
        {ResultButtonData("Ok", 1, WhileAlive(this, &SettingsScreen::OnOk)),
         ResultButtonData("Cancel", 2, WhileAlive(this, &SettingsScreen::OnCancel))});
}

void SettingsScreen::OnOk() {
    // The running game drops the old total first, so its end does not write it back.
    if (services->resetCumulativeScore)
        services->resetCumulativeScore();
    // Both totals are cleared, whichever draw method is set at the moment.
    services->settings->scoreComulativeVegasOne = 0;
    services->settings->scoreComulativeVegasThree = 0;
    services->popups->Close();
}

void SettingsScreen::OnCancel() {
    services->popups->Close();
}

void SettingsScreen::OnRemoveEntry() {
    services->popups->ShowDialog(
        "SCORE BOARD",
        "Remove your nickname and points from the score board?\nYour medals stay in the game.",
        {ResultButtonData("Remove", 1, WhileAlive(this, &SettingsScreen::OnOkRemove)),
         ResultButtonData("Cancel", 2, WhileAlive(this, &SettingsScreen::OnCancel))});
}

void SettingsScreen::OnOkRemove() {
    // The question closes first, even when there is no score board, and so makes room for the
    // dialog that brings the answer.
    services->popups->Close();
    game::IScoreBoard* board = services->scoreBoard;
    if (!board)
        return;
    // The board is told which device's entry is meant before it is asked to remove it.
    board->Init(services->settings->deviceUniqueIdentifier);
    // The callbacks below hold this pointer and not the window, so the Ok button of the answer
    // still works if the settings window closes while that dialog is open. The services themselves
    // must outlive both.
    WindowServices* sv = services;
    // the answer is dropped once the settings window is gone
    board->Remove(
        [sv](bool removed) {
            platform::LogInfo("settings", "score board entry {}", removed ? "removed" : "kept");
            sv->popups->ShowDialog("SCORE BOARD",
                                   removed ? "Your entry is gone from the score board."
                                           : "Pleace check your network connection",
                                   {ResultButtonData("Ok", 1, [sv] { sv->popups->Close(); })});
        },
        GetNode().Ref());
}

// ---- 5. appearance and the other windows --------------------------------------------------------

void SettingsScreen::RefreshThumbnails() {
    // Without the image settings the thumbnails stay as they are. Besides the opening, this runs
    // when a picker closes, so it reads the chosen indices afresh each time.
    if (!table::ImageSettings::HasInstance())
        return;
    const table::ImageSettings& p = table::ImageSettings::Instance();
    const storage::GameSettings& s = *services->settings;
    if (visualPlayBackgroundImage)
        visualPlayBackgroundImage->SetSprite(
            table::ImageSettings::Pick(p.backgroundPortrait, s.visualPlayBackgroundSet));
    if (visualCardBackImage)
        visualCardBackImage->SetSprite(
            table::ImageSettings::Pick(p.cardbackHiResolurion, s.visualCardBacksSet));
    if (visualCardFaceImage)
        visualCardFaceImage->SetSprite(
            table::ImageSettings::Pick(p.cardFacesIcon, s.visualCardFacesSet));
}

// show points to the PopUpManager method that opens one picker. The three pickers share its
// signature, taking the function to run on closing, so one helper serves them all.
void SettingsScreen::OpenPicker(void (PopUpManager::*show)(std::function<void()>)) {
    services->Play(GameSound::Up);
    // The thumbnails follow the choice when the picker closes.
    (services->popups->*show)(WhileAlive(this, &SettingsScreen::RefreshThumbnails));
}

void SettingsScreen::OnVisualPlayBackground() {
    OpenPicker(&PopUpManager::ShowPlayBackground);
}

void SettingsScreen::OnVisualCardBacksSet() {
    OpenPicker(&PopUpManager::ShowCardBack);
}

void SettingsScreen::OnVisualCardFacesSet() {
    OpenPicker(&PopUpManager::ShowCardFace);
}

void SettingsScreen::OnHowToPlay() {
    services->Play(GameSound::Up);
    services->popups->ShowRule();
}

void SettingsScreen::ShowStats() {
    services->popups->ShowStats();
}

// ---- 6. leaving ---------------------------------------------------------------------------------

void SettingsScreen::OnBack() {
    storage::GameSettings& s = *services->settings;
    // OnNumberOfSuits refuses changes during a daily challenge, but the draw setting may already
    // have differed when the window opened. If the challenge was dealt for one card and the
    // setting says three, the window stays open and the player is told.
    if (s.isCalendarGame && s.isOneCardSet != s.calendarIsOneCardSet) {
        services->popups->ShowDialog(
            "CAN NOT BE CHANGED!", "You cannot change game mode of Daily Challenge.",
            {ResultButtonData("Close", 2, WhileAlive(this, &SettingsScreen::OnClose))});
        return;
    }
    WindowServices* sv = services; // the window goes with CloseSelf
    // The table takes the new settings and they are saved while the window still stands; the
    // return to the game comes only after it has closed.
    if (sv->updateViewSettings)
        sv->updateViewSettings();
    if (sv->savePreferences)
        sv->savePreferences();
    CloseSelf();
    // The banner comes back with the table.
    if (sv->settingsToGame)
        sv->settingsToGame();
}

void SettingsScreen::OnClose() {
    // Puts the draw method back to the challenge's own. Only the dialog closes here; the next
    // press of Back finds the two equal and leaves the settings.
    services->settings->isOneCardSet = services->settings->calendarIsOneCardSet;
    ShowDrawMarks();
    services->popups->Close();
}

void SettingsScreen::CloseSelf() {
    // This component belongs to the node being closed, so callers copy services beforehand and
    // touch no member afterwards.
    services->popups->CloseWindow(&GetNode(), true);
}

} // namespace screens
