// The end of a game: the win and its delayed sequence, giving up, leaving for the
// calendar, and the traps around them (late steps reaching the next game, games
// recorded twice, history surviving a deal, commands failing half-way).

#include <gtest/gtest.h>

#include "engine/Solitaire.h"
#include "game/doubles/GameTable.h"

using namespace game;
using gametest::GameTable;
using Lay = GameTable::Lay;

namespace {

// The tests start from a table one click away from the win, act on it, move the clock with Run or
// Frame, and read what the doubles for popups, statistics, settings and screen flow have recorded.
// The win is not handled in the click itself: 0.2 s later no window is open yet, 1.0 s later it
// is, and many tests act in that gap. Index 1 of the statistics is three-card standard play, the
// type these tables use unless a test changes the settings.
constexpr int kKingSpades = 52;

// Every card home but the king of spades, which lies alone on the first tableau pile.
std::map<int, std::vector<Lay>> OneCardFromTheWin() {
    std::map<int, std::vector<Lay>> layout;
    // Indexed by suit, and not in numerical order: suit 0 lies on -102 and suit 1 on -101.
    const int foundationOfSuit[] = {-102, -101, -103, -104};
    // Three suits of 13 and one of 12 make 51 cards, added from the ace up so that the highest
    // ends on top.
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = 1; rank <= (suit == 3 ? 12 : 13); ++rank)
            layout[foundationOfSuit[suit]].push_back({rank, suit, true});
    // Rank 13 of suit 3 is card 3 * 13 + 13 = 52, the number that kKingSpades holds.
    layout[-105] = {{13, 3, true}};
    return layout;
}

class EndOfGame : public ::testing::Test {
protected:
    GameTable t;
    // Runs before each test body, so settings that a body changes come after this deal.
    void SetUp() override { t.Arrange(OneCardFromTheWin()); }
    void LastCard() { t.stage->OnClickCard(kKingSpades, -105); }
    int Wins() const { return t.stats.gamesWon[1]; }
};

} // namespace

// The undo takes the table out of its finished state before the delayed check, which must then
// neither open the window nor count the win, and must be ready for a second finish.
TEST_F(EndOfGame, AnUndoWithinHalfASecondOfTheLastCardRecordsNoWin) {
    LastCard();
    t.Run(0.2);
    t.stage->OnUndoPressed();
    t.Run(1.0);
    EXPECT_EQ(t.popups.Count("Win"), 0);
    EXPECT_EQ(Wins(), 0);
    EXPECT_FALSE(t.stage->GetManagerLogic().isGameWin);
    // The check is armed again: finishing once more wins, once.
    LastCard();
    t.Run(1.0);
    EXPECT_EQ(t.popups.Count("Win"), 1);
    EXPECT_EQ(Wins(), 1);
}

TEST_F(EndOfGame, ANewDealPickedWithinHalfASecondDoesNotRunTheOldEndOnTheNewGame) {
    LastCard();
    t.Run(0.2);
    t.stage->OnNewGamePressed();
    // Runs well past the moment at which the old game's end would have come, with the new game
    // already on the table.
    t.Run(1.0);
    EXPECT_EQ(t.popups.Count("Win"), 0);
    EXPECT_EQ(Wins(), 0);
    EXPECT_EQ(t.stats.shortestTime[1], 0);
    EXPECT_EQ(t.stage->GetManagerLogic().score, 0);
    EXPECT_EQ(t.Drift(), "");
}

// Unlike a new deal, going to the menu does not cancel the pending end, because the same game is
// still on the table.
TEST_F(EndOfGame, AGameLeftForTheMenuJustAfterItsLastCardStillEndsOnce) {
    LastCard();
    t.Run(0.2);
    t.stage->OnBackToMenuPressed();
    t.Run(1.0); // the table goes on under the menu, and is resumed from it
    EXPECT_EQ(t.popups.Count("Win"), 1);
    EXPECT_EQ(Wins(), 1);
}

TEST_F(EndOfGame, ANewDealDuringTheWinWindowKeepsTheOldResultOffTheNewGame) {
    LastCard();
    t.Run(1.0);
    ASSERT_EQ(t.popups.Count("Win"), 1);
    // The deal replaces the game while its win window is still open, so the window's close action
    // belongs to a game that is gone.
    t.stage->OnNewGame(); // the settings screen's return deals directly
    t.Frame();
    t.popups.Close(); // the win window closes by itself 4 s after it opened
    // This callback is set when the celebration starts, so an empty one shows that closing the
    // window started none.
    EXPECT_FALSE(t.view.danceFinished) << "no celebration on the new deal";
    EXPECT_EQ(t.popups.Count("Result"), 0);
}

TEST_F(EndOfGame, WhileADealIsPendingTheFrameStepLeavesTheEmptyTableAlone) {
    LastCard();
    // Taken after the last card, so that just the writes made while the deal is pending could
    // change it.
    const int writes = t.saved.timeAndMoveWrites;
    t.stage->OnNewGame();
    // Clock and stage are stepped by hand here, because Frame() would also end the frame and so
    // run the deal before the check.
    t.clock.Advance(GameTable::kFrame);
    t.stage->Update(GameTable::kFrame); // the deal waits for the end of this frame
    EXPECT_EQ(t.saved.timeAndMoveWrites, writes);
    t.clock.EndFrame();
    EXPECT_FALSE(t.stage->IsDealPending());
    t.Run(1.0);
    EXPECT_EQ(t.popups.Count("Win"), 0);
}

// The result window opens at both calls, but the loss is recorded at the first alone. Finishing
// afterwards still shows the win window, yet neither the win count nor the streaks change.
TEST_F(EndOfGame, GivingUpTwiceOrGivingUpAndThenWinningRecordsOneLoss) {
    t.stage->OnNoUsefulHintsPressed();
    t.stage->OnNoUsefulHintsPressed();
    EXPECT_EQ(t.stats.currentLosingStreak[1], 1);
    ASSERT_EQ(t.popups.Count("Result"), 2);
    EXPECT_FALSE(t.popups.Last("Result").isAwarded);
    LastCard();
    t.Run(1.0);
    EXPECT_EQ(t.popups.Count("Win"), 1);
    EXPECT_EQ(Wins(), 0);
    EXPECT_EQ(t.stats.currentWinningStreak[1], 0);
    EXPECT_EQ(t.stats.currentLosingStreak[1], 1);
}

TEST_F(EndOfGame, ADailyChallengeShowsItsScoreWindowOnlyWhenWon) {
    t.settings.isCalendarGame = true;
    t.stage->OnNoUsefulHintsPressed();
    // A daily game given up leaves no dead table: the player picks the calendar or a deal.
    ASSERT_EQ(t.popups.shown.size(), 1u);
    EXPECT_EQ(t.popups.Count("Scroll"), 0) << "no score window for a lost day";
    ASSERT_EQ(t.popups.Count("Dialog"), 1);
    t.popups.Press("Dialog", "Calendar");
    EXPECT_EQ(t.flow.calls.back(), "Calendar");
    // A second table, since the dialog of the first has been answered with its other choice.
    GameTable quit;
    quit.Deal();
    quit.settings.isCalendarGame = true;
    quit.stage->OnNoUsefulHintsPressed();
    quit.popups.Press("Dialog", "New Game");
    EXPECT_FALSE(quit.settings.isCalendarGame) << "the next deal is an ordinary one";
    EXPECT_EQ(quit.flow.calls.back(), "NewGame");

    GameTable won;
    // Set before the cards are arranged, so this game is a daily one from its deal on.
    won.settings.isCalendarGame = true;
    // With the congratulations off, closing the win window leads straight to the score window,
    // with no celebration to finish first.
    won.settings.isCongratsScreenSet = false;
    won.Arrange(OneCardFromTheWin());
    won.stage->OnClickCard(kKingSpades, -105);
    won.Run(1.0);
    won.popups.Close(); // the win window closes
    ASSERT_EQ(won.popups.Count("Scroll"), 1);
    const auto& scroll = won.popups.Last("Scroll");
    ASSERT_TRUE(scroll.title.has_value());
    EXPECT_EQ(scroll.title->Text1(), "Total Score");
    EXPECT_TRUE(scroll.title->IsImageMark());
    EXPECT_EQ(scroll.title->ColorText2(), UserWindow::kGreen);
    ASSERT_EQ(scroll.lines.size(), 2u);
    EXPECT_EQ(scroll.lines[1].Text1(), "") << "no network line before the post has failed";
    // the board gets every daily point, under a stand-in name while there is no nickname
    EXPECT_EQ(won.adverts.calls, (std::vector<std::string>{"ScoreBoard 0123456789abcdef",
                                                           "ScoreBoard Set Player 2"}));
    won.popups.Press("Scroll", "Continue");
    EXPECT_EQ(won.flow.calls.back(), "Calendar");
}

TEST(DailyEnd, TheNetworkLineShowsOnlyWhenThePostOfTheDailyPointsFails) {
    for (const bool posted : {true, false}) {
        GameTable won;
        won.settings.isCalendarGame = true;
        won.settings.isCongratsScreenSet = false;
        won.settings.playerName = "Ann";
        // The 2 points of this win are added to these 9, which gives the 11 posted below.
        won.daily.earlierPoints = 9; // all months count, not only this one
        won.Arrange(OneCardFromTheWin());
        won.stage->OnClickCard(kKingSpades, -105);
        won.Run(1.0);
        won.popups.Close();
        ASSERT_EQ(won.adverts.calls.back(), "ScoreBoard Set Ann 11");
        // The double holds the answer back, so the test decides when and how the post ends.
        ASSERT_TRUE(won.adverts.pendingPost);
        won.adverts.pendingPost(posted);
        // The window was open before the answer came, so the failure has to change a line already
        // shown.
        EXPECT_EQ(won.popups.Last("Scroll").lines[1].Text1(),
                  posted ? "" : "Pleace check your network connection")
            << posted;
    }
}

TEST(DailyEnd, AWonDayIsRecordedWhenTheGameEndsAndOnlyThen) {
    struct Case {
        const char* name;
        bool daily;
        bool givenUpFirst;
        // How many won days must be recorded, 0 or 1.
        std::size_t recorded;
    };
    const Case cases[] = {
        {"daily win", true, false, 1},
        {"ordinary win", false, false, 0},
        {"daily game given up, then won", true, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameTable t;
        t.settings.isCalendarGame = c.daily;
        t.settings.calendarGameDay = 9;
        t.settings.calendarGameMonth = 10;
        t.settings.calendarGameYear = 2021;
        t.settings.calendarTryEarnPoints = 1;
        t.Arrange(OneCardFromTheWin());
        // Giving up ends the game for the records, so the later win of the same table must not
        // count for the day.
        if (c.givenUpFirst)
            t.stage->OnNoUsefulHintsPressed();
        t.stage->OnClickCard(kKingSpades, -105);
        t.Run(1.0);
        // Without this check a count of 0 would prove nothing, as it would also hold if the
        // sequence had never run.
        ASSERT_EQ(t.popups.Count("Win"), 1) << "the end-of-game sequence ran";
        ASSERT_EQ(t.daily.wins.size(), c.recorded) << "before any window is answered";
        if (c.recorded != 0) {
            // The order is day, month, year.
            EXPECT_EQ(t.daily.wins[0], (std::array<int, 3>{9, 10, 2021}));
            EXPECT_EQ(t.settings.calendarTryEarnPoints, 2) << "the points the win earned";
        }
        // Leaving at once, by the back button, records nothing more.
        t.stage->OnBackToMenuPressed();
        EXPECT_EQ(t.daily.wins.size(), c.recorded);
    }
}

// The general settings ask for one-card Vegas, the day for three cards. The daily deal follows the
// day and leaves the settings untouched, which the second, ordinary deal shows by being one-card
// Vegas.
TEST(DailyEnd, ADailyGameIsDealtInItsDaysDrawModeWithStandardScoring) {
    GameTable t;
    t.settings.isStandardSet = false;
    t.settings.isVegasSet = true;
    t.settings.isOneCardSet = true;
    t.settings.isCalendarGame = true;
    t.settings.calendarIsOneCardSet = false;
    t.Deal();
    EXPECT_EQ(t.stage->Rules(), GameRules::Standard(false));
    EXPECT_EQ(t.stage->Rules().gameType, 1) << "counted as three-card standard";
    t.settings.isCalendarGame = false;
    t.Deal();
    EXPECT_TRUE(t.stage->Rules().IsVegas()) << "an ordinary game follows the settings";
    EXPECT_TRUE(t.stage->Rules().isOneCard);
}

TEST(DailyEnd, TheHudsWayToTheCalendarAsksAVegasPlayerFirst) {
    GameTable t;
    t.Deal();
    // Switched after the deal, so the question depends on the settings as they stand when the
    // button is pressed.
    t.settings.isStandardSet = false;
    t.settings.isVegasSet = true;
    t.stage->OnDailyChallengePressed();
    ASSERT_EQ(t.popups.Count("Dialog"), 1);
    EXPECT_EQ(t.popups.Last("Dialog").head, "CHANGE SCORING");
    // The empty check comes first because back() on an empty vector is undefined.
    EXPECT_TRUE(t.flow.calls.empty() || t.flow.calls.back() != "Calendar");
    t.popups.Press("Dialog", "Cancel");
    EXPECT_TRUE(t.settings.isVegasSet) << "cancelled: nothing changes";
    EXPECT_TRUE(t.flow.calls.empty() || t.flow.calls.back() != "Calendar");
    t.stage->OnDailyChallengePressed();
    t.popups.Press("Dialog", "Ok");
    EXPECT_TRUE(t.settings.isStandardSet);
    EXPECT_FALSE(t.settings.isVegasSet);
    EXPECT_EQ(t.flow.calls.back(), "Calendar");
    EXPECT_EQ(t.settings.calendarData[0], "") << "the game given up is not dealt again";
}

// The loss is recorded although the game was never touched, while the count of games played stays
// at 0.
TEST(Leaving, TheDailyChallengeChoiceOnAnUntouchedGameCountsALoss) {
    GameTable t;
    t.Deal();
    // A streak to lose, so that the reset to 0 below can be seen.
    t.stats.currentWinningStreak[1] = 2;
    t.stage->OnDailyChallengePressed();
    EXPECT_EQ(t.stats.currentLosingStreak[1], 1);
    EXPECT_EQ(t.stats.currentWinningStreak[1], 0);
    EXPECT_EQ(t.stats.gamesPlayed[1], 0);
    EXPECT_EQ(t.flow.calls.back(), "Calendar");
}

// The deal is asked for while cards are still flying and two draws are in the history. An undo
// afterwards must find nothing and leave the new table as it is.
TEST(Leaving, EveryWayToANewDealOrARestartEmptiesTheHistoryFirst) {
    struct Case {
        const char* name;
        std::function<void(GameTable&)> deal;
    };
    const Case cases[] = {
        {"settings screen's return", [](GameTable& t) { t.stage->OnNewGame(); }},
        {"HUD new game", [](GameTable& t) { t.stage->OnNewGamePressed(); }},
        {"HUD restart", [](GameTable& t) { t.stage->OnRestartPressed(); }},
        {"screen flow restart", [](GameTable& t) { t.stage->OnRestartGame(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameTable t;
        // Keeps the cards in flight for 30 frames, so that the deal falls in the middle of a move.
        t.view.flightFrames = 30;
        t.Deal();
        t.stage->OnClickDeck();
        t.stage->OnClickDeck();
        ASSERT_TRUE(t.view.isMoving());
        c.deal(t);
        t.Frame();
        EXPECT_FALSE(t.stage->GetExecutor().HasCommands());
        // Taken after the new deal and before the undo, so any difference comes from the undo.
        const std::string table = t.view.Describe();
        t.stage->OnUndoPressed();
        EXPECT_EQ(t.view.Describe(), table) << "an undo never reaches into the previous game";
        EXPECT_EQ(t.Drift(), "");
    }
}

// A restart must drop the saved steps and keep the record, or the next deal would draw different
// cards.
TEST(Leaving, EveryPathToARestartForgetsTheSavedStepsAndKeepsTheDeal) {
    struct Case {
        const char* name;
        std::function<void(GameTable&)> restart;
    };
    const Case cases[] = {
        {"HUD restart", [](GameTable& t) { t.stage->OnRestartPressed(); }},
        {"result window",
         [](GameTable& t) {
             // Giving up is what opens the result window whose button is pressed next.
             t.stage->OnNoUsefulHintsPressed();
             t.popups.Press("Result", "Restart This Game");
         }},
        {"exit-solution dialog",
         [](GameTable& t) {
             t.stage->OnExitSolution();
             t.popups.Press("Dialog", "Restart");
         }},
        {"solution playback", [](GameTable& t) { t.stage->OnSolutionPressed(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameTable t;
        t.Deal();
        const auto deal = t.settings.calendarData;
        t.stage->OnClickDeck();
        ASSERT_EQ(t.saved.steps.size(), 1u);
        c.restart(t);
        t.Frame();
        EXPECT_TRUE(t.saved.steps.empty());
        ASSERT_FALSE(t.saved.clears.empty());
        // False marks a clear that keeps the stored deal; true would empty it too.
        EXPECT_FALSE(t.saved.clears.back());
        EXPECT_EQ(t.settings.calendarData, deal);
        EXPECT_EQ(t.flow.calls.back(), "RestartGame");
    }
}

TEST(Failures, ACommandFailingHalfWayLeavesNoEntryNoStepAndNoDrift) {
    GameTable t;
    t.Arrange(OneCardFromTheWin());
    const std::string table = t.view.Describe();
    // The pair has to undo the engine half, and the error must leave before history, saved steps,
    // moves or score are touched.
    t.view.failMoveOf = kKingSpades; // the engine half runs, then the view half fails
    EXPECT_THROW(t.stage->OnClickCard(kKingSpades, -105), GameError);
    EXPECT_EQ(t.Drift(), "");
    EXPECT_EQ(t.view.Describe(), table);
    EXPECT_FALSE(t.stage->GetExecutor().HasCommands());
    EXPECT_TRUE(t.saved.steps.empty());
    EXPECT_EQ(t.stage->GetManagerLogic().moves, 0);
    EXPECT_EQ(t.stage->GetManagerLogic().score, 0) << "no points for a move that did not happen";
    t.Run(1.0);
    // The king is back in the engine as well, so the delayed check finds no finished game.
    EXPECT_EQ(t.popups.Count("Win"), 0);
}

// A failed undo must keep both the history entry and its saved step. If either were dropped, the
// move could not be taken back later or would be missing from a restored game.
TEST(Failures, AnUndoThatFailsKeepsItsEntryWhole) {
    GameTable t;
    t.Arrange(OneCardFromTheWin());
    t.stage->OnClickCard(kKingSpades, -105);
    t.view.failMoveOf = kKingSpades;
    EXPECT_THROW(t.stage->OnUndoPressed(), GameError);
    EXPECT_EQ(t.Drift(), "");
    EXPECT_EQ(t.stage->GetExecutor().Count(), 1u);
    EXPECT_EQ(t.saved.steps.size(), 1u);
    // Zero switches the planned fault off, and the same entry can then be undone in full.
    t.view.failMoveOf = 0;
    t.stage->OnUndoPressed();
    EXPECT_EQ(t.view.PileOf(kKingSpades), -105);
    EXPECT_EQ(t.Drift(), "");
}

TEST(Restore, TheSavedScoreReplacesTheStartingScore) {
    GameTable t;
    t.settings.isStandardSet = false;
    t.settings.isCumulativeVegasSet = true;
    t.settings.scoreComulativeVegasThree = 200;
    t.Deal();
    EXPECT_EQ(t.stage->GetManagerLogic().score, 200);
    // The arguments are score, seconds and moves. The score is set, not added: 200 becomes 250,
    // not 450.
    t.stage->AddStatusGame(250, 42, 17);
    EXPECT_EQ(t.stage->GetManagerLogic().score, 250);
    EXPECT_EQ(t.stage->GetManagerLogic().moves, 17);
    EXPECT_EQ(t.stage->GetManagerLogic().WholeSeconds(), 42);
    EXPECT_EQ(t.hud.score, 250);
}

TEST(Restore, AReplayAfterAWinKeepsItsDealStored) {
    GameTable t;
    t.Arrange(OneCardFromTheWin());
    // Copied before the win, because the win sequence empties the stored record.
    const auto deal = t.settings.calendarData;
    t.stage->OnClickCard(kKingSpades, -105);
    t.Run(1.0);
    EXPECT_TRUE(t.settings.calendarData[0].empty()) << "the win window cleared the stored deal";
    t.popups.Close();
    // The result window comes only after the celebration, so the test reports its end by hand.
    t.view.danceFinished();
    t.popups.Press("Result", "Restart This Game");
    // The record was empty a moment ago, so the restart must put the played deal back, or a new
    // one would be drawn.
    EXPECT_EQ(t.settings.calendarData, deal);
}

TEST(BestTime, AWinIsTheBestTimeWhenNoneIsRecordedOrItsWholeSecondsAreFewer) {
    struct Case {
        int recorded, played;
        bool best;
    };
    // A recorded 0 means no time yet, not an unbeatable one. A tie at 5 is not a new best.
    const Case cases[] = {{0, 5, true}, {6, 5, true}, {5, 5, false}, {4, 5, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.recorded << " recorded, " << c.played << " played");
        GameTable t;
        t.stats.shortestTime[1] = c.recorded;
        // One second would beat all the played times, so reading the wrong index would fail the
        // first two cases.
        t.stats.shortestTime[0] = 1; // another type's record plays no part
        t.Arrange(OneCardFromTheWin());
        // The clock stands still until a touch, so it is started before the time is run.
        t.stage->OnClickAnywhere();
        // For 5 played seconds the last card goes at 4.8 s. The clock runs on past that click into
        // the delay before the win, which brings it to 5 whole seconds.
        t.Run(c.played - 0.2);
        t.stage->OnClickCard(kKingSpades, -105);
        t.Run(1.0);
        ASSERT_EQ(t.popups.Count("Win"), 1);
        EXPECT_EQ(t.stage->GetManagerLogic().WholeSeconds(), c.played);
        EXPECT_EQ(t.stage->GetBestTime(), c.best);
    }
}
