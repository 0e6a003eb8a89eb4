// The screen flow: each hand-over's windows, deals, flags and banner; the main
// menu handing over after its own creation; the scoring dialog of the calendar;
// the loading cover's five seconds; the way out on each platform.

#include "PopUpFixture.h"

#include "game/flow/GameFlowDispatcher.h"
#include "game/flow/IFlowWindows.h"
#include "game/flow/LoadingScene.h"
#include "game/flow/QuitGame.h"
#include "screens/MainMenuScreen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using game::flow::GameFlowDispatcher;

namespace {

// Writes each window call down by name, so a test can compare both which windows were touched and
// in what order.
class RecordingWindows : public game::flow::IFlowWindows {
public:
    std::vector<std::string> calls;
    void ShowMenu() override { calls.push_back("menu"); }
    void ShowCalendar() override { calls.push_back("calendar"); }
    void ShowSettings() override { calls.push_back("settings"); }
    void Close() override { calls.push_back("close"); }
    void CloseMenu() override { calls.push_back("close menu"); }
    void CloseCalendar() override { calls.push_back("close calendar"); }
};

// One row per hand-over. The step is a member pointer, so a single loop can drive every transition
// and check the same set of effects.
struct FlowCase {
    const char* name;
    void (GameFlowDispatcher::*step)();
    bool gameStarted, critical;
    std::vector<std::string> calls;
    int deals;
    int banner; // -1 unchanged, 0 hidden, 1 shown
    int isMenu; // -1 unchanged
};

} // namespace

TEST(GameFlowDispatcherTest, HandOvers) {
    using G = GameFlowDispatcher;
    // A deal is expected in three rows only: entering from the menu with no game started, leaving
    // the settings after a critical change, and leaving the calendar to play.
    const FlowCase cases[] = {
        {"menu to game, fresh", &G::FromMenuToGame, false, false, {"close menu"}, 1, 1, 0},
        {"menu to game, started", &G::FromMenuToGame, true, false, {"close menu"}, 0, 1, 0},
        {"manager to menu", &G::FromManagerToMenu, true, false, {"menu"}, 0, -1, 1},
        {"manager to settings", &G::FromManagerToSettings, true, false, {"settings"}, 0, 0, 0},
        {"menu to settings", &G::FromMenuToSettings, true, false, {"settings"}, 0, 0, 1},
        {"settings to game", &G::FromSettingsToGame, true, false, {}, 0, 1, -1},
        {"settings to game, critical", &G::FromSettingsToGame, true, true, {}, 1, 1, -1},
        {"calendar to menu", &G::FromCalendarToMenu, true, false, {"close calendar", "menu"}, 0, -1, 1},
        {"calendar to game", &G::FromCalendarToGame, true, false, {"close calendar"}, 1, 1, -1},
    };
    for (const FlowCase& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingWindows windows;
        storage::GameSettings settings;
        settings.isGameStarted = c.gameStarted;
        settings.isCriticalChanges = c.critical;
        // Starting from the opposite value exposes a step that forgets to write the flag. For -1
        // the flag starts true and has to stay true.
        settings.isMenu = c.isMenu != 1; // the opposite of what the step should leave
        const bool menuBefore = settings.isMenu;
        GameFlowDispatcher flow(windows, settings);
        // The banner starts at -1, which survives only if the step never calls visibleBanner; that
        // tells "left alone" apart from "hidden".
        int deals = 0, banner = -1;
        flow.onNewGame = [&] { ++deals; };
        flow.visibleBanner = [&](bool v) { banner = v ? 1 : 0; };
        (flow.*c.step)();
        EXPECT_EQ(windows.calls, c.calls);
        EXPECT_EQ(deals, c.deals);
        EXPECT_EQ(banner, c.banner);
        EXPECT_EQ(settings.isMenu, c.isMenu < 0 ? menuBefore : c.isMenu == 1);
        // The flag must be down after every step. The critical row is the one that raises it
        // first, so it shows the flag being consumed by the deal.
        EXPECT_FALSE(settings.isCriticalChanges);
    }
}

TEST(GameFlowDispatcherTest, CalendarPlayDealsADailyChallenge) {
    RecordingWindows windows;
    storage::GameSettings settings;
    settings.isGameStarted = true;
    GameFlowDispatcher flow(windows, settings);
    int deals = 0;
    flow.onNewGame = [&] { ++deals; };
    flow.FromCalendarToGame();
    EXPECT_TRUE(settings.isCalendarGame);
    // The deal callback here only counts, so it is the hand-over itself that lowers the started
    // flag, even though a game was running.
    EXPECT_FALSE(settings.isGameStarted);
    EXPECT_EQ(deals, 1);
}

// Puts a real dispatcher between the popups and the settings of the base fixture. The base is
// built first, so popups already exists when flow binds to it, and the context then lets the
// windows reach the dispatcher.
class MenuFixture : public PopUpFixture {
protected:
    MenuFixture() : flow(*popups, settings) {
        popups->context.flow = &flow;
        flow.onNewGame = [this] { ++deals; };
    }
    GameFlowDispatcher flow;
    int deals = 0;
};

TEST_F(MenuFixture, MenuHandsOverAfterItsCreationAndNeverClosesTheWindowBeneath) {
    popups->ShowStats();
    Step(0.5);
    popups->ShowMenu();
    EXPECT_EQ(Stack(), (std::vector<std::string>{"StatsPref", "MenuPref"})); // not yet
    // The hand-over comes with the next frame and not inside ShowMenu, so one frame is enough to
    // close the menu and deal.
    scene.Step(1.0 / 60);
    EXPECT_EQ(Stack(), std::vector<std::string>{"StatsPref"});
    EXPECT_EQ(deals, 1);
    // The menu opened with another window pushed over it in the same frame.
    popups->ShowMenu();
    popups->ShowDialog("HEAD", "over the menu", {});
    scene.Step(1.0 / 60);
    // The dialog is on top when the menu hands over, so the menu has to remove itself by identity;
    // closing the topmost window would take the dialog instead.
    EXPECT_EQ(Stack(), (std::vector<std::string>{"StatsPref", "DialogPref"}));
}

TEST_F(MenuFixture, CalendarAsksToSwitchToStandardScoringFirst) {
    settings.isVegasSet = true;
    settings.isStandardSet = false;
    popups->ShowMenu();
    auto* menu = holder->FindChild("MenuPref")->GetComponent<UserWindow::MainMenuScreen>();
    // No frame runs between ShowMenu and this call, because the first frame would make the menu
    // hand over to the game, as the test above shows.
    menu->ShowCallendar();
    EXPECT_EQ(Stack(), (std::vector<std::string>{"MenuPref", "DialogPref"}));
    // Agreeing changes the scoring to standard, turns one-card draw on and goes on to the
    // calendar, leaving neither the menu nor the dialog on the stack.
    menu->OnOk();
    Step(0.5);
    EXPECT_TRUE(settings.isStandardSet);
    EXPECT_FALSE(settings.isVegasSet);
    EXPECT_TRUE(settings.isOneCardSet);
    EXPECT_EQ(Stack(), std::vector<std::string>{"CalendarPref"});
}

TEST(LoadingSceneTest, CoverGoesWithTheRestoreOrAfterFiveSeconds) {
    for (bool restoreEnds : {true, false}) {
        SCOPED_TRACE(restoreEnds);
        platform::Scene scene(100, 100);
        bool loaded = false;
        platform::Node* cover = scene.Root().CreateChild("Loading");
        auto* loading = cover->AddComponent<game::flow::LoadingScene>();
        loading->loadSuccess = [&] { return loaded; };
        // Plays the part of the forced finish: in the run where the restore never ends, only this
        // callback can set loaded.
        loading->forceLoadSuccess = [&] { loaded = true; };
        // Sixty frames make one second, with the restore unfinished in both runs, so the cover
        // must still be there.
        for (int i = 0; i < 60; ++i)
            scene.Step(1.0 / 60);
        EXPECT_NE(scene.Find("Loading"), nullptr);
        loaded = restoreEnds;
        // Up to 250 more frames bring the total to 310, about 5.17 s. The loop stops as soon as
        // the cover is gone, so the clock read below is the moment it went.
        for (int i = 0; i < 250 && scene.Find("Loading"); ++i)
            scene.Step(1.0 / 60);
        EXPECT_EQ(scene.Find("Loading"), nullptr);
        EXPECT_LE(scene.Time().Now(), 5.1);
    }
}

TEST(QuitGameTest, AndroidGoesToTheBackgroundOthersQuit) {
    for (bool android : {true, false}) {
        int background = 0, quits = 0;
        game::flow::QuitGame q;
        q.isAndroid = android;
        q.moveToBackground = [&] { ++background; };
        q.quit = [&] { ++quits; };
        // Exactly one of the two callbacks may run, once: moving to the background on Android,
        // quitting elsewhere.
        q.Leave();
        EXPECT_EQ(background, android ? 1 : 0);
        EXPECT_EQ(quits, android ? 0 : 1);
    }
}
