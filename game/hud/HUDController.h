#pragma once
// The head-up display over the table: status bars, the bottom button panels,
// the new-game choice panel, auto-complete buttons, solution controls, the
// game-mode labels, the no-hints notice and the two touch shields. Every button
// goes to the stage manager; presses of some buttons are counted for adverts.

#include "game/IGameHud.h"
#include "game/Speed.h"
#include "game/hud/IChoicePanel.h"
#include "platform/scene/NodeRef.h"

#include <functional>
#include <vector>

namespace storage {
class GameSettings;
}

namespace game {
class ICardActions;
class IHUDActions;
class ISavedGameStore;
} // namespace game

namespace game::hud {

class StatusBar;
class HideBottomPanelAnim;

/// What the HUD asks of the stage manager and the advert hooks besides IHUDActions.
struct HudHooks {
    std::function<bool()> hasHint;                    ///< the stage manager's HasHint
    std::function<void()> onAuto;                     ///< the stage manager's OnAuto
    std::function<void()> startVisibleButtonComplete; ///< its re-check routine after undo
    std::function<void()> pauseSolution;              ///< commandUpdater.Pause
    std::function<void(Speed)> continueSolution;      ///< commandUpdater.Continue at a speed
    std::function<void()> showStats;                  ///< PopUpManager.ShowStats
    std::function<void()> showRewardVideo;            ///< a rewarded video
    std::function<void()> showInterstitial;           ///< an interstitial
    /// Asks before the solution ends the game; runs watch when the player agrees (none: no
    /// question, the solution starts at once).
    std::function<void(std::function<void()> watch)> confirmSolution;
    std::function<bool()> isLost;         ///< the live verdict proves the table lost
    std::function<void()> undoToWinnable; ///< undo back to the last winnable table
};

/// The HUD of the table screen.
class HUDController : public IGameHud {
public:
    /// The HUD of the running table screen (null when there is none).
    static HUDController* _instance;
    /// What the no-hints notice says when no move is left.
    static constexpr const char* kNoHintsText = "No useful moves left.\nGive this game up?";
    /// What it says when the live verdict has proven the table lost.
    static constexpr const char* kNoHintsLostText =
        "This game cannot be won from here.\nGive it up?";
    /// What the small lost notice says.
    static constexpr const char* kLostText = "Cannot be won from here";

    HUDController();
    ~HUDController() override;
    HUDController(const HUDController&) = delete;
    HUDController& operator=(const HUDController&) = delete;

    IHUDActions* managerHUD = nullptr;          ///< receiver of the buttons
    ICardActions* managerCardActions = nullptr; ///< table input (OnClickAnywhere)
    ISavedGameStore* savedGame = nullptr;       ///< the saved game the new-deal entries clear
    storage::GameSettings* settings = nullptr;  ///< the settings record
    HudHooks hooks;                             ///< the stage manager's other operations

    platform::NodeRef topPanelPortrait;                  ///< hidden during solution playback
    std::vector<platform::NodeRef> noHintsDetected;      ///< the no-hints notice
    platform::NodeRef noHintsMessage;                    ///< its text
    platform::NodeRef lostNotice;                        ///< the table cannot be won
    std::vector<StatusBar*> statusBars;                  ///< every status bar
    HUD::IChoicePanel* popUpWindow = nullptr;            ///< the in-game choice panel
    HideBottomPanelAnim* bottomPanel = nullptr;          ///< the upright bottom panel
    HideBottomPanelAnim* bottomPanelLandscape = nullptr; ///< the lying bottom panel
    bool playClicked = false;                            ///< the choice panel is open
    platform::NodeRef adsOffsetPort, adsOffsetLand;      ///< banner spacers
    std::vector<platform::NodeRef> playModes;            ///< game-mode labels
    std::vector<platform::NodeRef> buttonAutoComplete;   ///< auto-complete buttons
    int countAdsNewGame = 0;                             ///< new-game choices since the video
    platform::NodeRef triggerLess;                       ///< partial touch shield
    platform::NodeRef triggerFull;                       ///< full-screen touch shield
    platform::NodeRef tapToContinue;                     ///< its caption over the celebration
    int countAdsHitHint = 0, countAdsHitUndo = 0, countAdsSolution = 0; ///< presses since video
    std::function<void()> actionForTrigger; ///< run when a shield is touched
    bool isBottomPanelShown = true;         ///< the bottom panels are out

    // ---- IGameHud ------------------------------------------------------------------
    void ResetStatusBars() override;
    void SetMove(int move) override;
    void SetTime(int seconds) override;
    void SetScore(int score) override;
    void SetSolutionLayout(bool isSet) override;
    void VisibleButtonComplete(bool visible) override;
    void setTrigger(bool isFull, std::function<void()> action) override;
    void HideTriggers() override;
    void ShowLostNotice(bool shown, int undos) override;

    /// Every game-mode label: "DAILY", "RANDOM" or "WINNING".
    void UpdateGameMode() override;
    /// Every status bar shows or hides its groups.
    void SetBarsVisibility(bool isMoveTime, bool isMoveTime2, bool isScore) override;
    /// Makes room for the advert banner (140 upright, 320 lying) or none.
    void EnableBannerSpace(bool isActive);
    /// A touch on a shield: its action, when set.
    void triggerClick();
    /// Slides both bottom panels out or away (and closes the choice panel).
    void ToggleBottomPanel();
    /// The new-game advert rule: three interstitials, then a video.
    void ShowAds();

    // ---- buttons -------------------------------------------------------------------
    void OnPressAutoComplete();    ///< auto-complete button
    void OnBackToMenuPressed();    ///< back button
    void OnManualPressed();        ///< manual button
    void OnOptionsPressed();       ///< options button
    void OnSolutionPressed();      ///< solution button
    void OnHintsPressed();         ///< hint button
    void OnUndoPressed();          ///< undo button
    void OnNewPressed();           ///< new-game button: opens or closes the choice panel
    void OnExitSolutionPressed();  ///< solution exit
    void OnPauseSolutionPressed(); ///< solution pause
    void OnPlaySolutionPressed();  ///< solution play at 1x
    void OnX2SolutionPressed();    ///< solution play at 2x
    void OnX3SolutionPressed();    ///< solution play at 3x
    void OnGiveUpPressed();        ///< the no-hints notice's give-up control
    void OnCloseNoHintsPressed();  ///< the no-hints notice's close control
    void OnUndoToWinnablePressed();   ///< the lost notice's undo control
    void OnNewDealAfterLostPressed(); ///< the lost notice's new-deal control

private:
    void OnClickAnywhere();
    void CountAndMaybeShowVideo(int& counter, int limit);
    void HideChoicePanel();
    void DealWinning();
    std::vector<HUD::ButtonModel> ChoiceEntries();
};

} // namespace game::hud
