// The application end to end on the headless harness: the splash's waits, the
// table with its HUD, the menu handing straight back, the HUD's buttons through
// real pointer events, solution playback, the back key, and screenshots of every
// screen in the tall phone upright and lying and in the tablet.

#include "AppFixture.h"

#include "game/ITableView.h"
#include "game/StageManager.h"
#include "game/hud/HUDController.h"
#include "platform/scene/Node.h"
#include "platform/ui/Text.h"
#include "screens/PopUpManager.h"
#include "app/StageScreen.h"
#include "storage/GameSettings.h"
#include "table/SolitaireStageViewHelperClass.h"

#include <gtest/gtest.h>

namespace {

// These are plain character pointers, so a path has to be built with std::string(kMain) + name.
const char* kMain = "HUD/BottomPanel/MainButtons/";
const char* kSolution = "HUD/BottomPanel/SolutionButtons/";

} // namespace

// The splash is sampled at 1 second and at 3.5 seconds, and the stage must still be null both
// times. StartToTable then adds its own 4.2 seconds on top, which is more than enough to reach the
// table.
TEST(AppFlowTest, SplashWaitsOnTheVirtualClockThenTheTableDealsBehindTheMenu) {
    AppFixture f;
    f.harness.StepSeconds(1);
    EXPECT_TRUE(f.harness.IsShown("Splash"));
    EXPECT_EQ(f.app->Stage(), nullptr);
    f.harness.StepSeconds(2.5); // past the first wait, before the second ends
    EXPECT_EQ(f.app->Stage(), nullptr);
    f.StartToTable();
    ASSERT_NE(f.app->Stage(), nullptr);
    app::StageScreen& s = *f.app->Stage();
    // Find gives null when the node is gone altogether, which is stricter than not being shown.
    EXPECT_EQ(f.harness.Find("Splash"), nullptr);
    EXPECT_TRUE(WindowStack(s).empty()); // the menu handed straight back
    EXPECT_FALSE(f.app->Settings().isMenu);
    EXPECT_NE(s.Stage().GetSolitaire(), nullptr);
    EXPECT_TRUE(f.harness.IsShown("HUD/StatusBar"));
}

// The same key has two meanings, depending on whether a window is open. Leaving goes through the
// quit callback, which the fixture merely counts, so the test can go on after it.
TEST(AppFlowTest, BackKeyClosesTheTopWindowAndOnTheBareTableLeaves) {
    AppFixture f;
    f.StartToTable();
    app::StageScreen& s = *f.app->Stage();
    f.harness.TapNode(std::string(kMain) + "Options");
    f.harness.StepSeconds(0.5);
    ASSERT_EQ(WindowStack(s), std::vector<std::string>{"SettingsPref"});
    f.harness.PressKey(platform::Key::Back);
    f.harness.StepSeconds(0.5);
    EXPECT_TRUE(WindowStack(s).empty());
    // The press that closed the window must not also leave the application.
    EXPECT_EQ(f.quits, 0);
    f.harness.PressKey(platform::Key::Back);
    f.harness.StepFrames(2);
    EXPECT_EQ(f.quits, 1);
}

// Restarting through the panel has to close the panel and still leave a game in hand, on which the
// hint is then tried.
TEST(AppFlowTest, ChoicePanelRestartAndHintThroughTheHud) {
    AppFixture f;
    f.StartToTable();
    f.harness.TapNode(std::string(kMain) + "New");
    f.harness.StepFrames(2);
    ASSERT_TRUE(f.harness.IsShown("HUD/ChoicePanel"));
    f.harness.TapNode("HUD/ChoicePanel/Entry3"); // Restart This Game
    f.Settle();
    EXPECT_FALSE(f.harness.IsShown("HUD/ChoicePanel"));
    EXPECT_NE(f.app->Stage()->Stage().GetSolitaire(), nullptr);
    f.harness.TapNode(std::string(kMain) + "Hint");
    f.harness.StepSeconds(0.5);
    // A fresh deal always has a useful move: no notice.
    EXPECT_FALSE(f.harness.IsShown("HUD/NoHints"));
}

// The playback restarts the deal, so Solve asks first; Cancel, by its button or by the back
// key, leaves the game in hand as it was.
TEST(AppFlowTest, SolveAsksFirstAndCancelKeepsTheGameInHand) {
    // Both ways of cancelling run on one and the same game, so the second round also shows that
    // the first left nothing behind.
    AppFixture f;
    f.StartToTable();
    app::StageScreen& s = *f.app->Stage();
    f.harness.TapNode("Card id: -100"); // a game under way
    f.Settle();
    const int moves = s.Stage().GetManagerLogic().moves;
    // Without a recorded command the later check that the game goes on would prove nothing, so the
    // test stops here if the tap did not count.
    ASSERT_TRUE(s.Stage().GetExecutor().HasCommands());
    for (bool byBackKey : {false, true}) {
        SCOPED_TRACE(byBackKey ? "the back key" : "the Cancel button");
        f.harness.TapNode(std::string(kMain) + "Solution");
        f.harness.StepSeconds(0.6);
        ASSERT_EQ(WindowStack(s), std::vector<std::string>{"DialogPref"});
        const std::string dialog = std::string(kWindows) + "DialogPref/Panel/";
        EXPECT_EQ(f.harness.Get(dialog + "Info").GetComponent<platform::Text>()->GetText(),
                  app::StageScreen::kSolveQuestion);
        if (byBackKey)
            f.harness.PressKey(platform::Key::Back);
        else
            f.harness.TapNode(dialog + "Buttons/Button1");
        // The playback test finds the speed buttons shown after the same 2 seconds, so their
        // absence here means that no playback started.
        f.harness.StepSeconds(2.0);
        EXPECT_TRUE(WindowStack(s).empty());
        EXPECT_FALSE(f.harness.IsShown(std::string(kSolution) + "X3")) << "no playback";
        EXPECT_TRUE(s.Stage().GetExecutor().HasCommands()) << "the game goes on";
        EXPECT_EQ(s.Stage().GetManagerLogic().moves, moves);
    }
}

TEST(AppFlowTest, SolutionPlaybackWithSpeedsAndTheExitDialog) {
    AppFixture f;
    f.StartToTable();
    app::StageScreen& s = *f.app->Stage();
    f.harness.TapNode(std::string(kMain) + "Solution");
    f.harness.StepSeconds(0.6);
    ASSERT_EQ(WindowStack(s), std::vector<std::string>{"DialogPref"});
    f.harness.TapNode(std::string(kWindows) + "DialogPref/Panel/Buttons/Button0"); // Watch
    f.harness.StepSeconds(2.0);
    // The taps below need the playback's buttons, so there is no point in going on without them.
    ASSERT_TRUE(f.harness.IsShown(std::string(kSolution) + "X3"));
    EXPECT_FALSE(f.harness.IsShown("HUD/StatusBar"));
    f.harness.TapNode(std::string(kSolution) + "X2");
    f.harness.StepSeconds(1);
    f.harness.TapNode(std::string(kSolution) + "X3");
    f.harness.StepSeconds(1);
    f.harness.TapNode(std::string(kSolution) + "Pause");
    f.harness.StepFrames(2);
    // Leaving is asked for while the playback is paused, and the answer is another question in the
    // same kind of window as Solve's. The test ends with that question still open.
    f.harness.TapNode(std::string(kSolution) + "ExitSolution");
    f.harness.StepSeconds(0.5);
    EXPECT_EQ(WindowStack(s), std::vector<std::string>{"DialogPref"});
}

namespace {

// One run of the screenshot test: the device profile to build, and whether to turn it before the
// table appears.
struct ShotCase {
    const char* profile;
    bool lying;
};

class ScreenShots : public ::testing::TestWithParam<ShotCase> {};

// The fixture's Settle may return after about 1.2 seconds if the cards rest, which is before the
// re-layout has finished or even begun. The fixed 2.5 seconds carry the test past it.
void Settle(AppFixture& f) {
    f.harness.StepSeconds(2.5); // the quiet second, then the table's one-second re-layout
    f.Settle();
}

} // namespace

TEST_P(ScreenShots, EveryScreenOfTheTable) {
    // One long pass through the screens on a single application, so each step starts from what the
    // one before left: windows are closed before the next opens, and changed settings and hooks
    // stay changed.
    const ShotCase c = GetParam();
    AppFixture f(c.profile);
    // The suffix is added after construction, because the harness needs the bare profile name.
    // From here on it serves the file names, as in phone_lying_table.png.
    if (c.lying)
        f.profile += "_lying";
    f.harness.StepSeconds(0.2);
    if (c.lying) {
        // Held lying from the start: the table's orientation handler takes it up when it starts.
        f.harness.Host().TurnDevice();
        f.harness.Host().Device().RequestScreenOrientation(
            platform::DeviceOrientation::LandscapeLeft);
        f.harness.StepFrames(2);
    }
    f.Shot("splash");
    f.StartToTable();
    if (c.lying)
        Settle(f);
    app::StageScreen& s = *f.app->Stage();
    f.Shot("table");
    // In the phone's notch profile no control lies outside the safe area.
    const platform::RectI safe = f.harness.Host().Device().SafeArea();
    // The lying table has its own button panel under another name, so the path depends on the
    // pose. The button's centre is what gets compared, not its whole rect.
    for (const char* name : {"New", "Undo", "Hint", "Solution", "Options", "Manual", "Back"}) {
        const std::string path = std::string(c.lying ? "HUD/BottomPanelLandscape/MainButtons/"
                                                     : "HUD/BottomPanel/MainButtons/") +
                                 name;
        const platform::Vec2 centre = f.harness.ScreenCentre(path);
        EXPECT_TRUE(centre.x > safe.x && centre.x < safe.x + safe.w && centre.y > safe.y &&
                    centre.y < safe.y + safe.h)
            << path;
    }
    s.Hud().OnNewPressed();
    f.harness.StepFrames(2);
    f.Shot("choice_panel");
    s.Hud().OnNewPressed();
    s.Hud().OnHintsPressed();
    // A real deal would offer a move, so the hook is replaced to make the next press find none. It
    // stays replaced for the rest of the test.
    s.Hud().hooks.hasHint = [] { return false; };
    s.Hud().OnHintsPressed();
    f.harness.StepFrames(2);
    f.Shot("no_hints");
    s.Hud().OnCloseNoHintsPressed();
    s.Hud().VisibleButtonComplete(true);
    // The button is asked for again once the setting is on, and the shot shows the result of that
    // second call.
    f.app->Settings().isAutoCompleteSet = true;
    s.Hud().VisibleButtonComplete(true);
    f.harness.StepFrames(2);
    f.Shot("auto_complete");
    s.Hud().VisibleButtonComplete(false);

    using UserWindow::ResultButtonData;
    s.PopUps().ShowSettings();
    f.harness.StepSeconds(0.5);
    f.Shot("settings");
    s.PopUps().Close();
    // Closing takes time too; half a second is what the back key test allows before it expects an
    // empty window stack.
    f.harness.StepSeconds(0.5);
    s.PopUps().ShowDialog("CHANGE SETTING",
                          "A new game starts with the new setting.\nWould you like to continue?",
                          {ResultButtonData("Ok", 1, {}), ResultButtonData("Later", 0, {}),
                           ResultButtonData("Cancel", 2, {})});
    f.harness.StepSeconds(0.5);
    f.Shot("dialog");
    s.PopUps().Close();
    f.harness.StepSeconds(0.5);
    s.Hud().OnSolutionPressed();
    f.harness.StepSeconds(0.5);
    f.Shot("solve_question");
    s.PopUps().Close();
    f.harness.StepSeconds(0.5);
    storage::GameSettings& settings = f.app->Settings();
    // The won calendar game is staged by writing the settings directly, before the window opens,
    // instead of playing one through.
    settings.isGameWon = true;
    settings.isCalendarGame = true;
    settings.calendarGameMonth = 2;
    settings.calendarGameDay = 14;
    settings.calendarTryEarnPoints = 1;
    settings.isOneCardSet = true;
    s.PopUps().ShowWin({});
    f.harness.StepSeconds(0.6);
    f.Shot("win");
    s.PopUps().Close();
    ShowSampleResult(s, true);
    f.harness.StepSeconds(1);
    f.Shot("result_daily");
    s.PopUps().Close();
    f.harness.StepSeconds(0.5);
    s.PopUps().ShowMenu();
    // Taken before the test steps another frame, because two frames later the menu has already
    // gone.
    f.Shot("menu");
    f.harness.StepFrames(2);
    EXPECT_TRUE(WindowStack(s).empty()) << "the menu hands straight back";
    int ended = 0;
    // The callback counts how often the celebration reports its end: 0 after the tap would mean it
    // was not stopped, 2 that it ended twice.
    s.Table().ShowDance([&] { ++ended; });
    f.harness.StepSeconds(8);
    f.Shot("celebration");
    f.harness.TapNode("HUD/TriggerFull"); // a tap ends it, once
    f.harness.StepSeconds(1);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(f.harness.IsShown("HUD/TriggerFull"));
}

INSTANTIATE_TEST_SUITE_P(Profiles, ScreenShots,
                         ::testing::Values(ShotCase{"phone", false}, ShotCase{"phone", true},
                                           ShotCase{"tablet", false}),
                         [](const auto& info) {
                             // Test names must be unique and hold no spaces or dashes; this gives
                             // phone, phone_lying and tablet, matching the prefixes of the
                             // screenshot files.
                             return std::string(info.param.profile) +
                                    (info.param.lying ? "_lying" : "");
                         });
