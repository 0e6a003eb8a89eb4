// The HUD: status-bar texts and limits, the advert counters, the choice panel,
// the auto-complete setting, the no-hints notice and the shields.

#include "game/IHUDActions.h"
#include "game/hud/HUDController.h"
#include "game/hud/StatusBar.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/world/Scene.h"
#include "screens/HudScreen.h"
#include "screens/PopUpWindow.h"
#include "storage/GameSettings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using game::hud::StatusBar;

namespace {

// The fixture wraps this in NiceMock, so calls that a test sets no expectation on pass without
// warnings.
class MockHudActions : public game::IHUDActions {
public:
    MOCK_METHOD(void, OnBackToMenuPressed, (), (override));
    MOCK_METHOD(void, OnShowManualPressed, (), (override));
    MOCK_METHOD(void, OnOptionsPressed, (), (override));
    MOCK_METHOD(void, OnSolutionPressed, (), (override));
    MOCK_METHOD(void, OnNewGamePressed, (), (override));
    MOCK_METHOD(void, OnRestartPressed, (), (override));
    MOCK_METHOD(void, OnDailyChallengePressed, (), (override));
    MOCK_METHOD(void, OnStatisticPressed, (), (override));
    MOCK_METHOD(void, OnHintsPressed, (), (override));
    MOCK_METHOD(void, OnUndoPressed, (), (override));
    MOCK_METHOD(void, OnNoUsefulHintsPressed, (), (override));
    MOCK_METHOD(void, OnExitSolution, (), (override));
};

// Builds the whole HUD over a mocked game. The controller gets its actions, settings and advert
// hooks before BuildHud runs, and one frame then lets the new nodes start.
class HudFixture : public ::testing::Test {
protected:
    HudFixture() : scene(1080, 2340) {
        hud.managerHUD = &actions;
        hud.settings = &settings;
        hud.hooks.showRewardVideo = [this] { ++videos; };
        hud.hooks.showInterstitial = [this] { ++interstitials; };
        root = screens::BuildHud(scene.Root(), hud);
        scene.Step(1.0 / 60);
    }
    // The path is looked up from the scene root and must name an existing node with a Text
    // component, since neither lookup is checked.
    std::string Text(const char* path) const {
        return scene.Find(path)->GetComponent<platform::Text>()->GetText();
    }

    platform::Scene scene;
    // Settings and actions are declared before the controller that keeps pointers to them, so they
    // are destroyed after it.
    storage::GameSettings settings;
    ::testing::NiceMock<MockHudActions> actions;
    game::hud::HUDController hud;
    platform::Node* root = nullptr;
    int videos = 0, interstitials = 0;
};

} // namespace

TEST(StatusBarTest, TextsAtTheLimits) {
    struct Case {
        int move, time, score;
        const char *moveText, *timeText, *scoreText;
    };
    // Moves above 999 collapse to "999+". A full day of 86400 s reads 24:00:00 and does not wrap
    // to zero, and 3725 s is 1 * 3600 + 2 * 60 + 5, giving 01:02:05.
    const Case cases[] = {
        {999, 0, -5, "999", "00:00:00", "-5"},
        {1000, 86400, 99999, "999+", "24:00:00", "99999"},
        {0, 3725, 0, "0", "01:02:05", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.move);
        EXPECT_EQ(StatusBar::parseMoveText(c.move), c.moveText);
        EXPECT_EQ(StatusBar::parseTimeText(c.time), c.timeText);
        EXPECT_EQ(StatusBar::parseScoreText(c.score), c.scoreText);
    }
}

TEST_F(HudFixture, RejectedValuesRaiseAndLeaveEveryBarUnchanged) {
    hud.SetMove(12);
    hud.SetTime(59);
    hud.SetScore(-5);
    // Each rejected value is one past its limit: 99999 for moves and score, 86400 s for time. The
    // values set just before must survive the throw.
    EXPECT_THROW(hud.SetMove(100000), std::invalid_argument);
    EXPECT_THROW(hud.SetTime(86401), std::invalid_argument);
    EXPECT_THROW(hud.SetScore(100000), std::invalid_argument);
    // One setter call feeds both the portrait and the landscape bar, so each is checked for the
    // old text.
    for (const char* bar : {"HUD/StatusBar", "HUD/StatusBarLandscape"}) {
        SCOPED_TRACE(bar);
        EXPECT_EQ(Text((std::string(bar) + "/MoveGroup").c_str()), "Move 12");
        EXPECT_EQ(Text((std::string(bar) + "/TimeGroup").c_str()), "00:00:59");
        EXPECT_EQ(Text((std::string(bar) + "/ScoreGroup").c_str()), "Score -5");
    }
}

TEST_F(HudFixture, HintAndUndoVideosComeOnEverySixthPressSolutionOnEveryThird) {
    ON_CALL(actions, OnHintsPressed()).WillByDefault([] {});
    // With a hint available the press goes through to the game; without one it would open the
    // notice instead.
    hud.hooks.hasHint = [] { return true; };
    for (int i = 1; i <= 12; ++i) {
        hud.OnHintsPressed();
        // Integer division gives the expected total: 0 for presses 1 to 5, 1 from the sixth, 2 at
        // the twelfth.
        EXPECT_EQ(videos, i / 6) << "hint press " << i;
    }
    // Only the test's tally is cleared; the controller keeps its own press counters.
    videos = 0;
    for (int i = 1; i <= 6; ++i) {
        hud.OnSolutionPressed();
        EXPECT_EQ(videos, i / 3) << "solution press " << i;
    }
}

TEST_F(HudFixture, NewGameAdvertsRunThreeInterstitialsThenOneVideo) {
    // Eight calls make two full rounds of four, each with three interstitials and then a video,
    // hence 6 and 2.
    for (int i = 0; i < 8; ++i)
        hud.ShowAds();
    EXPECT_EQ(interstitials, 6);
    EXPECT_EQ(videos, 2);
}

TEST_F(HudFixture, NewButtonOpensAndClosesTheChoicePanelAndToggleClosesIt) {
    auto* panel = root->FindDescendant("ChoicePanel")->GetComponent<HUD::PopUpWindow>();
    hud.OnNewPressed();
    EXPECT_TRUE(panel->isOpened());
    EXPECT_EQ(Text("HUD/ChoicePanel/Entry3/Caption"), "Restart This Game");
    // The same button works as a toggle, so a second press closes the panel it opened.
    hud.OnNewPressed();
    EXPECT_FALSE(panel->isOpened());
    hud.OnNewPressed();
    hud.ToggleBottomPanel();
    EXPECT_FALSE(panel->isOpened());
    // Closing through ToggleBottomPanel must also reset the pressed state of the button, not just
    // hide the panel.
    EXPECT_FALSE(hud.playClicked);
}

TEST_F(HudFixture, ChoiceEntriesReachTheGameAndSetTheDealKind) {
    ::testing::InSequence order;
    // The sequence object above makes the order binding: both new games have to arrive before the
    // restart.
    EXPECT_CALL(actions, OnNewGamePressed()).Times(2);
    EXPECT_CALL(actions, OnRestartPressed());
    auto entries = root->FindDescendant("ChoicePanel")->GetComponent<HUD::PopUpWindow>();
    hud.OnNewPressed();
    entries->Entries()[1]->GetComponent<platform::Button>()->Click(); // Random Shuffle
    EXPECT_TRUE(settings.randomDeal);
    // Choosing an entry closes the panel, which is why each choice below opens it again first.
    EXPECT_FALSE(entries->isOpened());
    hud.OnNewPressed();
    entries->Entries()[2]->GetComponent<platform::Button>()->Click(); // Winning Deal
    EXPECT_FALSE(settings.randomDeal);
    hud.OnNewPressed();
    entries->Entries()[3]->GetComponent<platform::Button>()->Click(); // Restart
    // Each of the three choices, the restart included, shows one advert. They are the first three
    // of the round, so all are interstitials.
    EXPECT_EQ(interstitials, 3);
}

TEST_F(HudFixture, AutoCompleteButtonFollowsTheSetting) {
    for (bool setting : {false, true}) {
        settings.isAutoCompleteSet = setting;
        // The game asks for the button both times; the player's setting alone decides whether it
        // appears.
        hud.VisibleButtonComplete(true);
        EXPECT_EQ(root->FindChild("AutoComplete")->ActiveSelf(), setting);
    }
}

TEST_F(HudFixture, NoHintsNoticeGivesTheGameUp) {
    hud.hooks.hasHint = [] { return false; };
    // With no hint to give, the press must stop at the notice and never reach the game.
    EXPECT_CALL(actions, OnHintsPressed()).Times(0);
    hud.OnHintsPressed();
    ASSERT_TRUE(root->FindChild("NoHints")->ActiveSelf());
    EXPECT_CALL(actions, OnNoUsefulHintsPressed());
    root->FindDescendant("GiveUp")->GetComponent<platform::Button>()->Click();
    // Giving up both reports to the game and takes the notice down.
    EXPECT_FALSE(root->FindChild("NoHints")->ActiveSelf());
}

TEST_F(HudFixture, ShieldRunsItsActionUntilLowered) {
    int touched = 0;
    hud.setTrigger(true, [&] { ++touched; });
    EXPECT_TRUE(root->FindChild("TriggerFull")->ActiveSelf());
    hud.triggerClick();
    hud.HideTriggers();
    // Still one after HideTriggers, so lowering the shield does not itself run the action.
    EXPECT_EQ(touched, 1);
    EXPECT_FALSE(root->FindChild("TriggerFull")->ActiveSelf());
}
