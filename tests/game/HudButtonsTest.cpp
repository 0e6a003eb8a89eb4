// The HUD's buttons as the stage manager answers them, and the rebuilding of a
// restored game's undo history.

#include <gtest/gtest.h>

#include "engine/Solitaire.h"
#include "game/doubles/GameTable.h"

using namespace game;
using gametest::GameTable;

// Each case deals on a fresh table, draws once, presses one button through a member pointer and
// runs a frame. History and losses are expected separately because a new game empties the history
// without counting a loss.
TEST(HudButtons, EachButtonLeadsWhereItShouldAndOnlyTheCalendarWayRecordsTheGame) {
    struct Case {
        const char* name;
        bool calendarGame;
        void (StageManager::*press)();
        std::string flow;   // the screen-flow call made last ("" for none)
        std::string window; // the window opened ("" for none)
        bool historyKept;
        int losses;
    };
    const Case cases[] = {
        // The menu hands straight back: the game on the table loses nothing.
        {"back to menu", false, &StageManager::OnBackToMenuPressed, "Menu", "", true, 0},
        {"back in a daily game", true, &StageManager::OnBackToMenuPressed, "Calendar", "", false,
         1},
        {"daily challenge", false, &StageManager::OnDailyChallengePressed, "Calendar", "", false,
         1},
        {"options", false, &StageManager::OnOptionsPressed, "Settings", "", true, 0},
        {"manual", false, &StageManager::OnShowManualPressed, "", "Manual", true, 0},
        {"statistics", false, &StageManager::OnStatisticPressed, "", "Stats", true, 0},
        {"new game", false, &StageManager::OnNewGamePressed, "NewGame", "", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameTable t;
        t.settings.isCalendarGame = c.calendarGame;
        t.Deal();
        // The draw leaves a command in the history. Without it HasCommands would be false before
        // the press, and the cases that expect the history to be kept could not pass.
        t.stage->OnClickDeck();
        t.flow.calls.clear();
        (t.stage.get()->*c.press)();
        t.Frame();
        EXPECT_EQ(t.flow.calls.empty() ? "" : t.flow.calls.back(), c.flow);
        EXPECT_EQ(t.popups.shown.empty() ? "" : t.popups.shown.back().kind, c.window);
        EXPECT_EQ(t.stage->GetExecutor().HasCommands(), c.historyKept);
        EXPECT_EQ(t.stats.currentLosingStreak[1], c.losses);
        if (c.calendarGame) {
            EXPECT_FALSE(t.settings.isCalendarGame);
        }
    }
}

TEST(HudButtons, ASecondHintPressCancelsTheFirstFlightAndStartsAgain) {
    GameTable t;
    // Sixty frames keep the first flight in the air after the single frame run below, so the
    // second press meets a hint that is still moving.
    t.view.flightFrames = 60;
    t.Arrange({{-105, {{1, 1, true}}}});
    t.stage->OnHintsPressed();
    t.Frame();
    ASSERT_TRUE(t.view.isMoving());
    // Clears may already have happened by now, so only a rise above this count is credited to the
    // second press.
    const int clears = t.view.clearAllMoves;
    t.stage->OnHintsPressed();
    EXPECT_GT(t.view.clearAllMoves, clears);
    t.Frame();
    EXPECT_EQ(t.view.hintFlights.size(), 2u);
    EXPECT_TRUE(t.view.isMoving());
}

TEST(Restore, TheLoggedStepsRefillTheHistoryWhileTheEngineHalfIsSwitchedOff) {
    GameTable t;
    t.Deal();
    // Held by value, so that changes the commands might make in the engine cannot alter the copy
    // they are compared with.
    const auto engineBefore = t.Engine().GetTable().Holder();
    const int card = t.view.TopOf(-106);
    const int parent = t.view.ParentOf(card);
    t.saved.loadSuccess = false;                   // the saved game is being restored
    t.stage->CreateCommand(-99, -99, 3, 1, false); // a draw of three
    t.stage->CreateCommand(0, 0, 0, 2, false);     // a recycle
    t.stage->CreateCommand(card, -101, parent, 0, false);
    EXPECT_EQ(t.stage->GetExecutor().Count(), 3u);
    EXPECT_TRUE(t.Engine().GetTable().Holder() == engineBefore) << "the engine half waits";
    EXPECT_EQ(t.view.PileOf(card), -106) << "the view was placed from its snapshots";
    EXPECT_TRUE(t.view.IsFaceUp(parent)) << "the recorded parent is shown face up";
    // The recycle is put back in the history without being counted as a turn of the deck.
    EXPECT_EQ(t.stage->GetManagerLogic().countDeckTurn, 0);
}
