// The settings window on the real application, through pointer events: every
// switch and choice changes its flag, shows it, is saved and survives a restart;
// the hand and display switches change the table at once; the scoring change
// asks first and deals afresh; the daily challenge's guards; the cumulative
// reset; the back key cancels every dialog and leaves the window by its own back.
//
// Index
//   1. the fixture and the table of switches
//   2. every control changes, shows, is saved and survives a restart
//   3. hand, display and orientation at once; the switches' sounds
//   4. the scoring question (accepted, cancelled, backed out)
//   5. the daily challenge's guards; the cumulative reset
//   6. the clock behind windows; the menu press

#include "AppFixture.h"

#include "app/StageScreen.h"
#include "common/TempFolder.h"
#include "engine/Solitaire.h"
#include "game/StageManager.h"
#include "game/hud/HUDController.h"
#include "game/hud/StatusBar.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/PopUpManager.h"
#include "screens/SettingsScreen.h"
#include "screens/SwitchScript.h"
#include "storage/GameSettings.h"
#include "storage/StatsSettings.h"
#include "table/CardItem.h"
#include "table/SolitaireStageViewHelperClass.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Settings = storage::GameSettings;
// Node paths end in a slash, so a caller appends only the part below them. kRows is built from
// kSettings and must stay after it, because globals in one source file are initialised from top to
// bottom.
const std::string kSettings = std::string(kWindows) + "SettingsPref/Panel/";
const std::string kRows = kSettings + "Viewport/Content/";
const std::string kDialog = std::string(kWindows) + "DialogPref/Panel/";

// Each test gets its own application, already brought to the table by the constructor, so a
// setting changed in one test does not reach the next through the fixture.
class SettingsScreenTest : public ::testing::Test {
protected:
    explicit SettingsScreenTest(const std::filesystem::path& dir = {})
        : f("phone", false, false, false, dir) {
        f.StartToTable();
    }
    // Looks the screen up on each call instead of keeping a pointer. It dereferences without a
    // check, so it is valid only once StartToTable has built the stage.
    app::StageScreen& S() { return *f.app->Stage(); }
    Settings& Set() { return f.app->Settings(); }
    // Presses the button of the upright bottom panel, so call it only while the table stands
    // upright. It returns void because a fatal ASSERT cannot be used in a function that returns a
    // value.
    void Open() {
        f.harness.TapNode("HUD/BottomPanel/MainButtons/Options");
        f.harness.StepSeconds(0.5);
        ASSERT_EQ(WindowStack(S()), std::vector<std::string>{"SettingsPref"});
    }
    // Takes a path below kRows. The half second outlasts a switch's 0.2 s slide and gives a dialog
    // raised by the tap time to join the window stack.
    void Tap(const std::string& row) {
        f.TapInView(kRows + row);
        f.harness.StepSeconds(0.5);
    }
    // Leaves by the window's own button, which is a different route from the back key the tests
    // press to answer dialogs. The button hangs on the panel, outside the scrolled content, so its
    // path starts from kSettings.
    void Back() {
        f.harness.TapNode(kSettings + "Back");
        f.harness.StepSeconds(0.6);
    }
    // The dialog must be open and the named part must carry a Text, since the component is
    // dereferenced unchecked.
    std::string DialogText(const char* part) {
        return f.harness.Get(kDialog + part).GetComponent<platform::Text>()->GetText();
    }
    // Sums over all game types, so a caller can compare counts without knowing which type the
    // current game belongs to.
    int Played() const {
        int n = 0;
        for (int v : f.app->Stats().gamesPlayed)
            n += v;
        return n;
    }
    AppFixture f;
};

// The pointer to member names a flag without tying it to an object, so one table serves the
// settings of the first application and those of the one started after it.
struct SwitchCase {
    const char* row;
    bool Settings::*flag;
};
// The row is a node name below kRows. The restart test keeps its starting values in an array
// indexed like this table, so a new switch is covered there by adding a line here.
const SwitchCase kSwitches[] = {
    {"Sound", &Settings::isSoundSet},
    {"Hand", &Settings::isHandSet},
    {"ScoreTime", &Settings::isMoveTimeSet},
    {"Effects", &Settings::isEffectSet},
    {"AutoComplete", &Settings::isAutoCompleteSet},
    {"AutoTapMove", &Settings::isAutoTapMoveSet},
    {"AutoHint", &Settings::isAutoHintSet},
    {"WinAnimation", &Settings::isCongratsScreenSet},
    {"SmartHint", &Settings::isSmartHintSet},
    {"LostNotice", &Settings::isLostNoticeSet},
};

} // namespace

// A plain TEST, not one on the fixture, because it needs two applications one after the other over
// the same data folder.
TEST(SettingsScreenRestart, EveryControlChangesItsSettingShowsItAndSurvivesARestart) {
    // Declared before both applications so that the folder outlives them.
    testutil::TempFolder data;
    // Kept outside the inner block because the values are compared again after the restart.
    bool before[std::size(kSwitches)];
    {
        // The block's closing brace destroys this application before the second is built, so the
        // second can know the choices only from what was stored in the folder.
        AppFixture f("phone", false, false, false, data.Path());
        f.StartToTable();
        Settings& s = f.app->Settings();
        f.harness.TapNode("HUD/BottomPanel/MainButtons/Options");
        f.harness.StepSeconds(0.5);
        // Each switch is flipped once from whatever it started at, so the loop relies on no
        // particular defaults.
        for (std::size_t i = 0; i < std::size(kSwitches); ++i) {
            SCOPED_TRACE(kSwitches[i].row);
            before[i] = s.*kSwitches[i].flag;
            const std::string path = kRows + kSwitches[i].row + "/Switch";
            f.TapInView(path);
            f.harness.StepSeconds(0.4); // one slide takes 0.2 s
            EXPECT_NE(s.*kSwitches[i].flag, before[i]);
            auto* sw = f.harness.Get(path).GetComponent<screens::SwitchScript>();
            EXPECT_EQ(sw->isSwitchOn, !before[i]);
            // The slide must be over before the exact float comparison below makes sense. A switch
            // that was on is now off and rests at 0; one that was off rests at 1.
            EXPECT_FALSE(sw->isAnimate);
            EXPECT_EQ(sw->currentNormalizeAnimationPosition, before[i] ? 0.0f : 1.0f);
            const float knobX = f.harness.Get(path + "/Track/Knob").Rect().anchoredPosition.x;
            EXPECT_EQ(knobX > 0, !before[i]) << "the knob sits at the on end when on";
        }
        // Orientation marks run portrait, landscape, automatic; the handler's numbers differ.
        f.TapInView(kRows + "Orientation/Landscape");
        f.harness.StepSeconds(0.2);
        EXPECT_EQ(s.orientationType, Settings::OrientationType::LandSpace);
        // The marks act as one choice among several: the chosen one shows and the others must not,
        // so a mark on either side is checked.
        EXPECT_TRUE(f.harness.IsShown(kRows + "Orientation/Landscape/Mark"));
        EXPECT_FALSE(f.harness.IsShown(kRows + "Orientation/Auto/Mark"));
        f.TapInView(kRows + "Play/Draw/Draw1");
        f.harness.StepSeconds(0.2);
        EXPECT_TRUE(s.isOneCardSet);
        EXPECT_TRUE(f.harness.IsShown(kRows + "Play/Draw/Draw1/Mark"));
        EXPECT_FALSE(f.harness.IsShown(kRows + "Play/Draw/Draw3/Mark"));
        f.TapInView(kSettings + "Back");
        f.harness.StepSeconds(0.6);
        EXPECT_TRUE(WindowStack(*f.app->Stage()).empty());
    }
    AppFixture again("phone", false, false, false, data.Path());
    again.StartToTable();
    const Settings& s = again.app->Settings();
    // Every switch was flipped exactly once, so a stored value equal to the starting one means
    // that the change was lost.
    for (std::size_t i = 0; i < std::size(kSwitches); ++i)
        EXPECT_NE(s.*kSwitches[i].flag, before[i]) << kSwitches[i].row << " after a restart";
    EXPECT_EQ(s.orientationType, Settings::OrientationType::LandSpace);
    EXPECT_TRUE(s.isOneCardSet);
    // The window opens on what is stored (the table now lies, as chosen).
    again.harness.TapNode("HUD/BottomPanelLandscape/MainButtons/Options");
    again.harness.StepSeconds(0.5);
    // Checks the switches themselves, not just the flags: a window that opened on its defaults
    // would pass the loop above and fail here.
    for (std::size_t i = 0; i < std::size(kSwitches); ++i)
        EXPECT_EQ(again.harness.Get(kRows + kSwitches[i].row + "/Switch")
                      .GetComponent<screens::SwitchScript>()
                      ->isSwitchOn,
                  !before[i])
            << kSwitches[i].row;
}

TEST_F(SettingsScreenTest, HandAndDisplaySwitchesChangeTheTableAtOnce) {
    Open();
    table::SolitaireStageViewHelperClass& view = S().View();
    const float middle = f.harness.GetScene().ScreenSize().x / 2;
    // The rule under test is that the stock lies in the left half exactly when isHandSet is true.
    // It is checked before the tap as well, so the later check proves a move and not merely a
    // position.
    const bool left = Set().isHandSet;
    f.harness.StepSeconds(1.2);
    EXPECT_EQ(view.stockStack->GetNode().WorldPosition().x < middle, left);
    Tap("Hand/Switch");
    f.harness.StepSeconds(1.2); // the piles take their new places
    EXPECT_EQ(view.stockStack->GetNode().WorldPosition().x < middle, !left)
        << "the stock goes to the other side while the window is still open";
    // The same node is watched through both taps. The first check needs the time display to be on
    // at the start, since the taps then expect hidden and shown in that order.
    platform::Node* time = S().Hud().statusBars[0]->timeTextContainer.Get();
    ASSERT_NE(time, nullptr);
    EXPECT_TRUE(time->ActiveSelf());
    Tap("ScoreTime/Switch");
    EXPECT_FALSE(time->ActiveSelf()) << "the time hides at once";
    Tap("ScoreTime/Switch");
    EXPECT_TRUE(time->ActiveSelf());
    // The orientation is taken within the device's quiet second.
    Tap("Orientation/Landscape");
    // With the half second inside Tap this makes two seconds, well past the quiet second. The
    // screen size is read afresh afterwards, because the earlier width belongs to the upright
    // table.
    f.harness.StepSeconds(1.5);
    const platform::Vec2 screen = f.harness.GetScene().ScreenSize();
    EXPECT_GT(screen.x, screen.y) << "the table lies while the window is still open";
}

TEST_F(SettingsScreenTest, SoundSwitchSoundsOnlyWhenTurnedOnAndOtherSwitchesSayUpOrDown) {
    Open();
    // The whole sequence counts on sound being on at first; otherwise the first tap would turn it
    // on and play a clip.
    ASSERT_TRUE(Set().isSoundSet);
    const auto ups = [&] { return PlayedCount(f.audio, "sounds/up_"); };
    const auto downs = [&] { return PlayedCount(f.audio, "sounds/down_"); };
    // Drops what was played on the way to the open window, so the counts below start from zero.
    // They are not cleared again and add up from tap to tap.
    f.audio.played.clear();
    Tap("Sound/Switch"); // off: silence
    EXPECT_TRUE(f.audio.played.empty());
    // This tap turns the effects off unheard, which is why the next tap on the same switch turns
    // them on and brings the up count from 1 to 2.
    Tap("Effects/Switch"); // with the sound off nothing plays either
    EXPECT_TRUE(f.audio.played.empty());
    Tap("Sound/Switch"); // on: the up clip
    EXPECT_EQ(ups(), 1);
    EXPECT_EQ(downs(), 0);
    Tap("Effects/Switch"); // effects back on
    EXPECT_EQ(ups(), 2);
    Tap("AutoHint/Switch"); // auto hint off
    EXPECT_EQ(downs(), 1);
}

// One run through the scoring question. With accept set, the choices before the last are still
// cancelled, by the key or the button as byBackKey says.
struct ScoringCase {
    const char* what;
    std::vector<const char*> choices; ///< scoring rows tapped, each answered by the dialog
    bool accept;                      ///< the last one is accepted (else every one cancelled)
    bool byBackKey;                   ///< the dialog is answered with the back key
};

class ScoringChange : public SettingsScreenTest,
                      public ::testing::WithParamInterface<ScoringCase> {};

// Starts a game, taps each scoring row and answers its dialog, then checks either a fresh Vegas
// game or the old game untouched.
TEST_P(ScoringChange, AsksFirstAndOnlyAnAcceptedChangeEndsTheGame) {
    const ScoringCase& c = GetParam();
    // The record of the present deal. Comparing it at the end tells whether the cards were dealt
    // anew.
    const std::string deal = Set().calendarData[0];
    f.harness.TapNode("Card id: -100"); // a game under way
    f.Settle();
    // Without a move in the undo history, the later checks on HasCommands could not tell a
    // continued game from a new one.
    ASSERT_TRUE(S().Stage().GetExecutor().HasCommands());
    Open();
    for (std::size_t i = 0; i < c.choices.size(); ++i) {
        Tap(std::string("Play/") + c.choices[i]);
        ASSERT_EQ(WindowStack(S()), (std::vector<std::string>{"SettingsPref", "DialogPref"}));
        EXPECT_EQ(DialogText("TitleStrip/Head"), "CHANGE SETTING");
        EXPECT_EQ(DialogText("Info"), "It will end your current game.\nAre you sure?");
        const bool last = i + 1 == c.choices.size();
        // Button0 accepts and Button1 cancels. In CancelledTwice neither tap is accepted, so both
        // rounds press Button1; in Accepted the only round is also the last and presses Button0.
        if (last && c.accept)
            f.harness.TapNode(kDialog + "Buttons/Button0");
        else if (c.byBackKey)
            f.harness.PressKey(platform::Key::Back);
        else
            f.harness.TapNode(kDialog + "Buttons/Button1");
        f.harness.StepSeconds(0.6);
    }
    // This branch expects Vegas by name, so an accepted case that ends on another scoring row
    // needs its own expectations here.
    if (c.accept) {
        f.Settle();
        EXPECT_TRUE(WindowStack(S()).empty()) << "the settings close with the dialog";
        EXPECT_TRUE(Set().isVegasSet);
        EXPECT_FALSE(Set().isStandardSet);
        // The rules the running stage plays by are checked apart from the saved flags, as the
        // flags alone would not show that the game took them over.
        EXPECT_EQ(S().Stage().Rules().scoring, game::ScoringMode::Vegas);
        EXPECT_NE(Set().calendarData[0], deal) << "a Vegas game is dealt from a fresh record";
        EXPECT_FALSE(S().Stage().GetExecutor().HasCommands());
        EXPECT_FALSE(Set().isCriticalChanges);
    } else {
        // Two different rows were tapped in the cancelled cases, so Standard here also shows that
        // the second cancel did not fall back to the mode tapped first.
        EXPECT_EQ(WindowStack(S()), std::vector<std::string>{"SettingsPref"});
        EXPECT_TRUE(Set().isStandardSet) << "the mode the window opened with comes back";
        EXPECT_FALSE(Set().isVegasSet || Set().isCumulativeVegasSet);
        EXPECT_TRUE(f.harness.IsShown(kRows + "Play/Standard/Mark"));
        EXPECT_FALSE(f.harness.IsShown(kRows + "Play/Vegas/Mark"));
        EXPECT_EQ(Set().calendarData[0], deal);
        EXPECT_TRUE(S().Stage().GetExecutor().HasCommands()) << "the game goes on";
    }
}

// The last argument turns each case's name into the test's suffix. GoogleTest wants these unique
// and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Answers, ScoringChange,
    ::testing::Values(ScoringCase{"Accepted", {"Vegas"}, true, false},
                      ScoringCase{"CancelledTwice", {"Vegas", "CumulativeVegas"}, false, false},
                      ScoringCase{"BackKeyCancels", {"CumulativeVegas", "Vegas"}, false, true}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(SettingsScreenTest, DailyChallengeLocksTheDrawModeAndTheScoring) {
    // A daily challenge on the table (as the calendar's play leaves it).
    Set().isCalendarGame = true;
    // The challenge's own draw mode is recorded equal to the current one, so the test starts with
    // the two in agreement.
    Set().calendarIsOneCardSet = Set().isOneCardSet;
    const bool draw = Set().isOneCardSet;
    const std::string deal = Set().calendarData[0];
    Open();
    // Picks the draw mode that is not in force, so the tap asks for a real change whatever the
    // default is.
    Tap(draw ? "Play/Draw/Draw3" : "Play/Draw/Draw1");
    ASSERT_EQ(WindowStack(S()), (std::vector<std::string>{"SettingsPref", "DialogPref"}));
    EXPECT_EQ(DialogText("TitleStrip/Head"), "Can not be changed!");
    EXPECT_EQ(DialogText("Info"),
              "You cannot change the score\nor draw method\nin the meddle of Daily Challenge.");
    // Checked while the dialog is still open: the refusal does not wait for the answer.
    EXPECT_EQ(Set().isOneCardSet, draw);
    f.harness.PressKey(platform::Key::Back);
    f.harness.StepSeconds(0.6);
    EXPECT_EQ(WindowStack(S()), std::vector<std::string>{"SettingsPref"});

    // A draw mode changed behind the window's back is put right on leaving.
    Set().isOneCardSet = !draw;
    Back();
    // The window does not close yet: the mismatch puts a dialog over it. Its title is in capitals,
    // unlike the one raised by tapping a row, so the two can be told apart.
    ASSERT_EQ(WindowStack(S()), (std::vector<std::string>{"SettingsPref", "DialogPref"}));
    EXPECT_EQ(DialogText("TitleStrip/Head"), "CAN NOT BE CHANGED!");
    EXPECT_EQ(DialogText("Info"), "You cannot change game mode of Daily Challenge.");
    f.harness.PressKey(platform::Key::Back);
    f.harness.StepSeconds(0.6);
    EXPECT_EQ(Set().isOneCardSet, draw) << "the back key runs the dialog's Close";

    // Nor does the scoring change: the daily deal plays on, scored the standard way.
    Tap("Play/Vegas");
    ASSERT_EQ(WindowStack(S()), (std::vector<std::string>{"SettingsPref", "DialogPref"}));
    EXPECT_EQ(DialogText("TitleStrip/Head"), "Can not be changed!");
    f.harness.TapNode(kDialog + "Buttons/Button0"); // Close
    f.harness.StepSeconds(0.6);
    EXPECT_TRUE(Set().isStandardSet);
    EXPECT_FALSE(Set().isVegasSet);
    EXPECT_TRUE(f.harness.IsShown(kRows + "Play/Standard/Mark"));
    EXPECT_FALSE(f.harness.IsShown(kRows + "Play/Vegas/Mark"));
    Back();
    // With the draw mode back in agreement the same button now leaves without a question.
    EXPECT_TRUE(WindowStack(S()).empty());
    EXPECT_EQ(Set().calendarData[0], deal);
    EXPECT_TRUE(Set().isCalendarGame);
    EXPECT_EQ(S().Stage().Rules().scoring, game::ScoringMode::Standard);
}

TEST_F(SettingsScreenTest, CumulativeResetZeroesTheTotalsAndTheRunningGameKeepsOnlyItsGains) {
    // Both totals get the same figure, so the checks below hold whichever draw mode is set.
    Set().scoreComulativeVegasOne = Set().scoreComulativeVegasThree = 300;
    Open();
    // The reset row belongs to cumulative scoring: it is hidden in the mode the test starts with,
    // and the Play block is shorter by a fixed height until the mode changes.
    EXPECT_FALSE(f.harness.IsShown(kRows + "Play/ResetScore"));
    EXPECT_EQ(f.harness.Get(kRows + "Play").Rect().sizeDelta.y,
              screens::SettingsScreen::kPlayHeight);
    Tap("Play/CumulativeVegas");
    f.harness.TapNode(kDialog + "Buttons/Button0");
    f.Settle();
    game::ManagerLogic& logic = S().Stage().GetManagerLogic();
    ASSERT_EQ(logic.score, 300) << "a cumulative game starts from the total";
    // Accepting the scoring change closed the settings, so they are opened again to reach the
    // reset row.
    Open();
    EXPECT_TRUE(f.harness.IsShown(kRows + "Play/ResetScore"));
    EXPECT_EQ(f.harness.Get(kRows + "Play").Rect().sizeDelta.y,
              screens::SettingsScreen::kPlayHeightWithReset);
    Tap("Play/ResetScore");
    EXPECT_EQ(DialogText("TitleStrip/Head"), "RESET CUMULATIVE SCORE");
    EXPECT_EQ(DialogText("Info"), "Delete current cumulative scores.\nAre you sure?");
    f.harness.PressKey(platform::Key::Back); // cancels
    f.harness.StepSeconds(0.6);
    EXPECT_EQ(Set().scoreComulativeVegasThree, 300);
    Tap("Play/ResetScore");
    f.harness.TapNode(kDialog + "Buttons/Button0");
    f.harness.StepSeconds(0.6);
    EXPECT_EQ(Set().scoreComulativeVegasOne, 0);
    EXPECT_EQ(Set().scoreComulativeVegasThree, 0);
    // Nothing was earned in this game, so its score is just the 300 it started from, and taking
    // that out leaves 0.
    EXPECT_EQ(logic.score, 0) << "the old total is not written back when this game ends";
    EXPECT_EQ(WindowStack(S()), std::vector<std::string>{"SettingsPref"});
}

TEST_F(SettingsScreenTest, TheClockWaitsWhileAWindowCoversTheTable) {
    f.harness.TapNode("Card id: -100");
    f.Settle();
    f.harness.StepSeconds(2);
    const game::ManagerLogic& logic = S().Stage().GetManagerLogic();
    const int running = logic.WholeSeconds();
    // A clock standing at zero would pass the next check without proving anything.
    ASSERT_GT(running, 0);
    Open();
    f.harness.StepSeconds(5);
    // The window has been open for at least 5 s, so a running clock would be far past this limit.
    // The extra second covers a fraction that was about to roll over when the count was read.
    EXPECT_LE(logic.WholeSeconds(), running + 1);
    f.harness.PressKey(platform::Key::Back);
    f.harness.StepSeconds(3);
    // Three seconds are stepped but only two demanded, which leaves room for the window to close
    // before the clock resumes.
    EXPECT_GE(logic.WholeSeconds(), running + 2) << "it runs on once the table shows again";
}

TEST_F(SettingsScreenTest, TheMenuPressCostsNothing) {
    // An untouched game: the press counts nothing and starts no clock; its cards stay.
    const int played = Played();
    const std::string untouched = Set().calendarData[0];
    f.harness.TapNode("HUD/BottomPanel/MainButtons/Back");
    f.Settle();
    EXPECT_EQ(Played(), played);
    EXPECT_EQ(Set().calendarData[0], untouched);
    EXPECT_FALSE(Set().isGameStarted);
    EXPECT_TRUE(WindowStack(S()).empty()) << "the menu hands straight back";
    // A game under way keeps its undo history and its place.
    f.harness.TapNode("Card id: -100");
    f.Settle();
    ASSERT_TRUE(S().Stage().GetExecutor().HasCommands());
    const std::string deal = Set().calendarData[0];
    f.harness.TapNode("HUD/BottomPanel/MainButtons/Back");
    f.Settle();
    EXPECT_TRUE(S().Stage().GetExecutor().HasCommands());
    EXPECT_EQ(Set().calendarData[0], deal);
    // One game is counted over the whole test: the card move and two menu presses together add 1,
    // not 2 or 3.
    EXPECT_EQ(Played(), played + 1);
}
