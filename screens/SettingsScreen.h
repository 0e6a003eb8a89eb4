#pragma once
// The settings window. It edits the settings record in place: the eight
// switches, the orientation, the draw and scoring modes and the three
// appearance thumbnails. A scoring change ends the game on the table after a
// question; the draw mode is locked during a daily challenge.

#include "platform/scene/Component.h"
#include "platform/scene/NodeRef.h"

#include <functional>
#include <vector>

namespace platform {
class Image;
}

namespace screens {

class PopUpManager;
class SwitchScript;
struct WindowServices;

/// The behaviour of the settings window.
class SettingsScreen : public platform::ComponentOf<SettingsScreen> {
public:
    /// Height of the play-options block without and with the cumulative reset.
    static constexpr float kPlayHeight = 660;
    static constexpr float kPlayHeightWithReset = 820;

    WindowServices* services = nullptr; ///< the game (set by the template)

    SwitchScript* viewScoreTimeSwitch = nullptr;
    SwitchScript* soundSwitch = nullptr;
    SwitchScript* handSwitch = nullptr;
    SwitchScript* effectsSwitch = nullptr;
    SwitchScript* autoCompleteSwitch = nullptr;
    SwitchScript* playAutoHintSwitch = nullptr;
    SwitchScript* playAutoTapMoveSwitch = nullptr;
    SwitchScript* CongratsScreenSwitch = nullptr;
    SwitchScript* smartHintSwitch = nullptr;  ///< hints from the live verdict's winning line
    SwitchScript* lostNoticeSwitch = nullptr; ///< "Tell me when it's lost"
    std::vector<platform::NodeRef> orientationObj; ///< marks: portrait, landscape, automatic
    std::vector<platform::NodeRef> suitCardObjs;   ///< marks: draw one, draw three
    std::vector<platform::NodeRef> scroingObjs;    ///< marks: standard, Vegas, cumulative Vegas
    platform::Image* visualPlayBackgroundImage = nullptr;
    platform::Image* visualCardBackImage = nullptr;
    platform::Image* visualCardFaceImage = nullptr;
    platform::NodeRef layoutElementPlay; ///< the play-options block
    platform::NodeRef resetScore;        ///< opens the cumulative-score reset
    bool oneCardSet = false;
    int prevScoringMode = 0; ///< 0 standard, 1 Vegas, 2 cumulative Vegas, when the window opened

    void Start() override;

    void OnSound();
    void OnHand();
    void OnViewScore();
    void OnEffectSet();
    void OnAutoCompleteSet();
    void OnPlayAutoTapMove();
    void OnPlayAutoHint();
    void OnAnimationCongratsScreen();
    void OnSmartHint();
    void OnLostNotice();
    /// 0 automatic, 1 portrait, anything else landscape.
    void OnOrientation(int value);
    void OnNumberOfSuits(bool isOneCard);
    /// 0 standard, 1 Vegas, anything else cumulative Vegas; asks before the game ends.
    void OnScoring(int value);
    void OnScoringReset();
    void OnHowToPlay();
    void OnVisualPlayBackground();
    void OnVisualCardBacksSet();
    void OnVisualCardFacesSet();
    void ShowStats();
    /// Leaves the window (also the back key's action).
    void OnBack();

    void OnOk();
    void OnCancel();
    void OnOkChange();
    void OnCancelChange();
    void OnClose();
    void OnCloseCalendarWarning();
    /// Asks before the score board forgets the player's line.
    void OnRemoveEntry();
    /// The player confirmed: the board is asked, and a message tells how it went.
    void OnOkRemove();

private:
    void Toggle(bool& flag, SwitchScript* view);
    void ToggleShown(bool& flag, SwitchScript* view);
    /// During a daily challenge: says so and answers true (the change is not made).
    bool RefusedInDailyChallenge();
    void ApplyScoring(int value);
    void ShowOrientationMarks();
    void ShowDrawMarks();
    void ShowScoringMarks();
    void RefreshThumbnails();
    void CloseSelf();
    void OpenPicker(void (PopUpManager::*show)(std::function<void()>));
};

} // namespace screens
