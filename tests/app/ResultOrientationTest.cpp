// The result and record windows follow the screen's turns through the
// orientation handler while they are open, and stop when they are gone.

#include "AppFixture.h"

#include "platform/scene/Node.h"
#include "screens/PopUpManager.h"
#include "screens/ResultWindowScreen.h"
#include "screens/ScrollWindowScreen.h"
#include "app/StageScreen.h"
#include "storage/GameSettings.h"
#include "table/orientation/DeviceOrientationHandler.h"

#include <gtest/gtest.h>

namespace {

using UserWindow::ResultButtonData;
using UserWindow::ResultTextLineData;

// Opens the result and record windows with fixed sample content, turns the device and checks which
// parts are shown and how large they are. The helpers take the topmost window, read a named node's
// height and step frame by frame until the layout has changed. Both tests mark the game as won
// before showing their window, then run a list of turns with the values expected after each one.
// The result window is checked just after a turn and again a little later, because its bottom
// panel resizes with a delay.
const ResultTextLineData kTitle("Total Score", UserWindow::kWhite, true, "4,850",
                                UserWindow::kGreen);
const std::vector<ResultTextLineData> kLines = {
    ResultTextLineData("Time", UserWindow::kWhite, false, "00:03:12", UserWindow::kWhite),
    ResultTextLineData("Moves", UserWindow::kWhite, false, "118", UserWindow::kWhite),
    ResultTextLineData("Total score", UserWindow::kWhite, false, "4,850", UserWindow::kGreen)};
const std::vector<ResultButtonData> kButtons = {ResultButtonData("New Game", 2, {}),
                                                ResultButtonData("Restart", 0, {}),
                                                ResultButtonData("Continue", 1, {})};

/// The open window's node.
platform::Node& Top(app::StageScreen& s) {
    // The last entry of the animator's list is the topmost window; the list must not be empty, as
    // back() would be undefined.
    return *s.PopUps().Animator().window.back().Obj();
}

// The name is searched in the whole window and the result is used unchecked, so it has to exist.
float Height(platform::Node& window, const char* name) {
    return window.FindDescendant(name)->Rect().sizeDelta.y;
}

/// Turns the device and steps until the window's layout has turned (at most 3 s).
template <typename Screen> void TurnUntil(AppFixture& f, Screen& screen, bool upright) {
    f.harness.Host().TurnDevice();
    // 180 frames are 3 s at 60 frames a second. Stopping at the very frame the layout changes
    // leaves the caller time to see the panel before its delayed resize. TurnDevice() flips the
    // position, so upright must be the opposite of the current one.
    for (int i = 0; i < 180 && screen.IsPortraitLayout() != upright; ++i)
        f.harness.StepFrames(1);
    // A failed ASSERT leaves only this helper; the calling test goes on with its own checks.
    ASSERT_EQ(screen.IsPortraitLayout(), upright) << "the window did not follow the turn";
}

TEST(ResultOrientation, ResultWindowTurnsWithTheScreenAndItsBottomPanelFollowsATenthLater) {
    AppFixture f("phone", false);
    f.StartToTable();
    app::StageScreen& s = *f.app->Stage();
    f.app->Settings().isGameWon = true;
    s.PopUps().ShowResult(kTitle, kLines, true, kButtons);
    f.harness.StepSeconds(0.6);
    platform::Node& w = Top(s);
    auto& result = *w.GetComponent<UserWindow::ResultWindowScreen>();
    ASSERT_TRUE(result.IsPortraitLayout());
    EXPECT_TRUE(w.FindDescendant("ButtonsPortrait")->ActiveSelf());
    EXPECT_FALSE(w.FindDescendant("ButtonsLandscape")->ActiveSelf());
    // The bottom panel fits the list and the buttons of each layout: lying the buttons stand
    // beside the lines, so it is lower than upright.
    const float uprightHeight = result.LayoutFor(true).bottom;
    const float lyingHeight = result.LayoutFor(false).bottom;
    // With equal heights the checks before and after the delay could not tell whether the panel
    // had been resized.
    ASSERT_LT(lyingHeight, uprightHeight);
    EXPECT_EQ(Height(w, "BottomPanel"), uprightHeight);

    struct Turn {
        bool upright;
        const char* shown;
        const char* hidden;
        float height;
    };
    for (const Turn t : {Turn{false, "ButtonsLandscape", "ButtonsPortrait", lyingHeight},
                         Turn{true, "ButtonsPortrait", "ButtonsLandscape", uprightHeight}}) {
        SCOPED_TRACE(t.upright ? "upright again" : "lying");
        TurnUntil(f, result, t.upright);
        EXPECT_TRUE(w.FindDescendant(t.shown)->ActiveSelf());
        EXPECT_FALSE(w.FindDescendant(t.hidden)->ActiveSelf());
        // The panel still has the height of the layout it came from: after turning lying it is
        // uprightHeight, after turning back it is lyingHeight.
        EXPECT_EQ(Height(w, "BottomPanel"), t.upright ? lyingHeight : uprightHeight)
            << "not before a tenth";
        // 0.12 s is just over the tenth of a second, counted from the frame where the layout
        // changed.
        f.harness.StepSeconds(0.12);
        EXPECT_EQ(Height(w, "BottomPanel"), t.height);
        EXPECT_EQ(Height(w, "Panel"), result.LayoutFor(t.upright).head + t.height);
        if (!t.upright)
            f.Shot("result_turned_lying");
    }
    // Each button row carries all three buttons, whichever is shown.
    EXPECT_EQ(w.FindDescendant("ButtonsLandscape")->ChildCount(), kButtons.size());
    // Both rows are filled even though one is hidden, so a turn only has to switch which one is
    // active.
    EXPECT_EQ(w.FindDescendant("ButtonsPortrait")->ChildCount(), kButtons.size());

    // Gone, the window hears no more turns.
    s.PopUps().Close();
    f.harness.StepSeconds(0.6);
    ASSERT_TRUE(s.PopUps().Animator().window.empty());
    // Raised by hand after the window is gone: a subscription left behind would call into a
    // destroyed screen here.
    table::DeviceOrientationHandler::_instance->OnVerticalOrientationWin.Raise(false);
    f.harness.StepSeconds(0.2);
}

TEST(ResultOrientation, RecordWindowMovesAndGrowsItsListLying) {
    AppFixture f("phone", false);
    f.StartToTable();
    app::StageScreen& s = *f.app->Stage();
    // Set before the window is shown; the TitleSlot check below expects the behaviour of a won
    // game.
    f.app->Settings().isGameWon = true;
    s.PopUps().ShowScroll(kTitle, kLines, false, kButtons);
    f.harness.StepSeconds(0.6);
    platform::Node& w = Top(s);
    auto& scroll = *w.GetComponent<UserWindow::ScrollWindowScreen>();
    ASSERT_TRUE(scroll.IsPortraitLayout());
    struct Turn {
        bool upright;
        float y;
        float leastList;
    };
    // Measured upright before any turn, this is the height the three lines need by themselves.
    const float lines = Height(w, "ListArea");
    // The first pass checks the window as opened, the second lying, and the third that the upright
    // values come back.
    for (const Turn t : {Turn{true, 150, 0}, Turn{false, -150, 350}, Turn{true, 150, 0}}) {
        SCOPED_TRACE(t.upright ? "upright" : "lying");
        // Skipped on the first pass, where the window is already upright and a turn would lay it
        // down.
        if (scroll.IsPortraitLayout() != t.upright)
            TurnUntil(f, scroll, t.upright);
        platform::Node& panel = *w.FindChild("Panel");
        EXPECT_EQ(panel.Rect().sizeDelta.x, 800);
        EXPECT_EQ(panel.Rect().anchoredPosition.y, t.y);
        // Upright the least height is 0, so the list keeps its own height; lying, the shorter list
        // is stretched to 350.
        EXPECT_EQ(Height(w, "ListArea"), std::max(lines, t.leastList));
        EXPECT_EQ(w.FindDescendant("PortraitCentral")->ActiveSelf(), t.upright);
        EXPECT_EQ(w.FindDescendant("LandscapeRegion")->ActiveSelf(), !t.upright);
        EXPECT_EQ(w.FindDescendant("TitleSlot")->ActiveSelf(), t.upright) << "won: upright only";
        if (!t.upright) {
            f.harness.StepFrames(3); // the screen turns after the handler asked for it
            f.Shot("records_turned_lying");
        }
    }
    // These bounds keep the comparison above meaningful: with 350 or more from the lines alone,
    // the lying minimum would have no effect.
    EXPECT_GT(lines, 0) << "three record lines take room upright";
    EXPECT_LT(lines, 350) << "three lines need less than the lying least height";
}

} // namespace
