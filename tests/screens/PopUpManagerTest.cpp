// The window stack: slides, closes by identity, callbacks that open the next
// window, pushes and closes during a slide, and the back key.

#include "PopUpFixture.h"

#include "platform/ui/Image.h"
#include "screens/BackScreen.h"
#include "screens/DialogWindowScreen.h"
#include "screens/ResultButtonIniter.h"

using screens::PopUpAnimator;
using UserWindow::ResultButtonData;
using Strings = std::vector<std::string>;

// Drives the pop-up manager inside a real scene, moving time by hand and then reading the stack,
// the window nodes under the holder and the back entries. Every test builds a new manager, so the
// stack and the back list start empty, while the static hooks of the result buttons outlive a test
// and have to be put back. Step lengths are chosen to land clearly inside a 0.4 s slide or clearly
// after it. Where no Step follows a call, the effect must have happened within that call.
TEST_F(PopUpFixture, SlideInTakesFourTenthsOfASecondAndSlideOutDestroys) {
    popups->ShowSettings();
    platform::Node* w = holder->FindChild("SettingsPref");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Rect().anchoredPosition, (platform::Vec2{-2000, 0}));
    // Half of the slide. The next step brings the total to 0.45 s, leaving room for the rounding
    // to whole frames.
    Step(0.2);
    EXPECT_TRUE(popups->Animator().isAnimating);
    Step(0.25);
    EXPECT_FALSE(popups->Animator().isAnimating);
    EXPECT_EQ(w->Rect().anchoredPosition, (platform::Vec2{0, 0}));
    popups->Close();
    EXPECT_EQ(Stack(), Strings{"SettingsPref"}); // still sliding out
    Step(0.45);
    EXPECT_TRUE(Stack().empty());
    EXPECT_EQ(holder->FindChild("SettingsPref"), nullptr);
}

TEST_F(PopUpFixture, SecondRequestIsIgnoredButKeepsItsBackEntry) {
    popups->ShowSettings();
    popups->ShowSettings();
    EXPECT_EQ(Stack(), Strings{"SettingsPref"});
    // Two entries stand for one window here, so the size of the back list is no count of open
    // windows.
    EXPECT_EQ(popups->Back().windows.size(), 2u);
}

TEST_F(PopUpFixture, CentralWindowClosesAtOnce) {
    popups->ShowCalendar();
    EXPECT_FALSE(popups->Animator().isAnimating);
    // With no Step after it, the window has to leave the stack inside Close itself rather than at
    // the end of a slide.
    popups->Close();
    EXPECT_TRUE(Stack().empty());
}

TEST_F(PopUpFixture, DestroyCallbackThatOpensTheNextWindowKeepsTheStackWhole) {
    // The win window's callback opens the result window, as the end of a game does.
    popups->ShowStats();
    Step(0.5);
    // The callback pushes onto the same stack that Close is taking WinPref from, all within one
    // call and without a frame between.
    popups->ShowWin([this] { popups->ShowResult(std::nullopt, {}, false, {}); });
    EXPECT_EQ(Stack(), (Strings{"StatsPref", "WinPref"}));
    popups->Close();
    EXPECT_EQ(Stack(), (Strings{"StatsPref", "ResultPref"}));
    // The count is held apart from the list and must agree with it: 2 windows, less WinPref, plus
    // ResultPref, make 2 again.
    EXPECT_EQ(popups->Animator().windowsCount, 2);
}

TEST_F(PopUpFixture, WinWindowTimerClosesOnlyItself) {
    int closed = 0;
    popups->ShowWin([&] { ++closed; });
    Step(1);
    popups->ShowDialog("HEAD", "on top", {});
    // The win window is now 4.5 s old and the dialog 3.5 s. The timer must find its own window in
    // the stack, because closing whatever is on top would remove DialogPref and leave WinPref.
    Step(3.5); // the win window's four seconds are over: the dialog on top stays
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Stack(), Strings{"DialogPref"});
}

TEST_F(PopUpFixture, WinWindowTimerIsCancelledWhenTheWindowIsAlreadyGone) {
    int closed = 0;
    popups->ShowWin([&] { ++closed; });
    popups->Close(); // a tap ended it early
    popups->ShowDialog("HEAD", "later", {});
    // Runs past the moment the timer was due. A timer left alive would show as a second call of
    // the callback or as a missing dialog.
    Step(5);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Stack(), Strings{"DialogPref"});
}

TEST_F(PopUpFixture, PushDuringASlideSnapsThatSlideInsteadOfDestroyingTheWindow) {
    popups->ShowSettings();
    Step(0.1);
    popups->ShowDialog("HEAD", "over", {});
    EXPECT_EQ(Stack(), (Strings{"SettingsPref", "DialogPref"}));
    // No frame has passed since the push, so the push itself must have put the window at its
    // resting place, from a quarter of the way through its slide.
    EXPECT_EQ(holder->FindChild("SettingsPref")->Rect().anchoredPosition, (platform::Vec2{0, 0}));
}

TEST_F(PopUpFixture, CloseDuringASlideInTakesOutTheWindowThatWasComingIn) {
    popups->ShowStats();
    Step(0.5);
    popups->ShowSettings();
    Step(0.1);
    popups->Close();
    // Longer than a full slide, so the way out is over even if it takes the whole 0.4 s from where
    // the window was caught.
    Step(0.5);
    EXPECT_EQ(Stack(), Strings{"StatsPref"});
}

TEST_F(PopUpFixture, CloseDuringASlideOutFinishesItAndClosesTheNextOne) {
    popups->ShowStats();
    Step(0.5);
    popups->ShowSettings();
    Step(0.5);
    popups->Close();
    Step(0.1);
    // Arrives 0.1 s into the slide out of SettingsPref. That window is removed at once and
    // StatsPref starts its own slide, which is why StatsPref is still listed straight afterwards
    // and gone only after the next step.
    popups->Close();
    EXPECT_EQ(Stack(), Strings{"StatsPref"});
    Step(0.5);
    EXPECT_TRUE(Stack().empty());
}

TEST_F(PopUpFixture, BackKeyClosesTheTopWindowWithItsCancellingAction) {
    int cancelled = 0, left = 0;
    popups->Back().leave = [&] { ++left; };
    popups->ShowDialog("QUIT?", "Leave the game?",
                       {ResultButtonData("Ok", 1, {}), ResultButtonData("Cancel", 2, [&] {
                            ++cancelled;
                            // The action has to close the dialog itself, since pressing a button
                            // runs its action and nothing more.
                            popups->Close();
                        })});
    Step(0.5);
    popups->Back().OnBackPressed();
    Step(0.5);
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(left, 0);
    EXPECT_TRUE(Stack().empty());
    popups->Back().OnBackPressed(); // bare table: back leaves
    EXPECT_EQ(left, 1);
}

TEST_F(PopUpFixture, BackKeyOnAWindowWithoutBackEntryClosesItAndDoesNotLeave) {
    int left = 0;
    popups->Back().leave = [&] { ++left; };
    popups->ShowManual();
    Step(0.5);
    // With no back entry, the key must also look at the window stack before it decides to leave.
    // Going by the back list alone, an open manual would pass for a bare table.
    EXPECT_TRUE(popups->Back().windows.empty());
    popups->Back().OnBackPressed();
    Step(0.5);
    EXPECT_TRUE(Stack().empty());
    EXPECT_EQ(left, 0);
}

TEST_F(PopUpFixture, DialogButtonsCarryCaptionsSkinsAndActions) {
    int ok = 0;
    popups->ShowDialog("CHANGE SETTING", "Apply?",
                       {ResultButtonData("Ok", 1, [&] { ++ok; }), ResultButtonData("Later", 0, {}),
                        ResultButtonData("Cancel", 2, {})});
    auto buttons =
        holder->FindChild("DialogPref")->GetComponentsInChildren<UserWindow::ResultButtonIniter>();
    ASSERT_EQ(buttons.size(), 3u);
    // The second argument of each button picks its picture, so 1, 0, 2 give button_1, button_0,
    // button_2, in the order the buttons were passed.
    const char* skins[] = {"images/ui/button_1", "images/ui/button_0", "images/ui/button_2"};
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(buttons[i]->GetNode().GetComponent<platform::Image>()->Sprite(), skins[i]);
    buttons[0]->OnClick(false);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(Stack(), Strings{"DialogPref"}); // a button never closes its window itself
}

TEST_F(PopUpFixture, CollectionNeedsExactlySixTiles) {
    EXPECT_THROW(popups->ShowCollection("MEDALS", {{"images/medals/medal_1", "MAY"}}, {}),
                 std::out_of_range);
    // The throw must come before anything is pushed, so that a refused call leaves no half-built
    // window behind.
    EXPECT_TRUE(Stack().empty());
}

TEST_F(PopUpFixture, OnlyTheFirstManualOfARunShowsItsMenuSubPanel) {
    popups->ShowManual();
    EXPECT_TRUE(holder->FindChild("ManualPref")->FindDescendant("MenuScreen")->ActiveSelf());
    popups->ShowManual(); // already open: it keeps what it showed
    EXPECT_TRUE(holder->FindChild("ManualPref")->FindDescendant("MenuScreen")->ActiveSelf());
    popups->Close();
    Step(0.6);
    // Makes sure the old window is really gone, so the next call builds a new one instead of being
    // ignored as a repeat.
    ASSERT_EQ(holder->FindChild("ManualPref"), nullptr);
    popups->ShowManual();
    EXPECT_FALSE(holder->FindChild("ManualPref")->FindDescendant("MenuScreen")->ActiveSelf());
}

TEST_F(PopUpFixture, OnlyTheMarkedButtonsAskForAVideoAndBeforeTheirAction) {
    std::vector<std::string> order;
    UserWindow::ResultButtonIniter::videoButtons = {"Winning Deal"};
    UserWindow::ResultButtonIniter::showRewardVideo = [&] { order.push_back("video"); };
    popups->ShowDialog("RESULT", "",
                       {ResultButtonData("Random Shuffle", 1, [&] { order.push_back("random"); }),
                        ResultButtonData("Winning Deal", 0, [&] { order.push_back("winning"); })});
    auto buttons =
        holder->FindChild("DialogPref")->GetComponentsInChildren<UserWindow::ResultButtonIniter>();
    // The marks were copied into showAds while the dialog was built, so clearing the list does not
    // undo them. Both statics are reset before the assertion below, which could end the test
    // early.
    UserWindow::ResultButtonIniter::videoButtons.clear();
    UserWindow::ResultButtonIniter::showRewardVideo = nullptr;
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_FALSE(buttons[0]->showAds);
    EXPECT_TRUE(buttons[1]->showAds);
    // Set again for the clicks only, as the hook is looked up when a button is clicked. It refers
    // to the local order and must not stay set after this test.
    UserWindow::ResultButtonIniter::showRewardVideo = [&] { order.push_back("video"); };
    platform::PointerEventData click;
    buttons[0]->OnPointerClick(click);
    buttons[1]->OnPointerClick(click);
    UserWindow::ResultButtonIniter::showRewardVideo = nullptr;
    EXPECT_EQ(order, (Strings{"random", "video", "winning"}));
}
