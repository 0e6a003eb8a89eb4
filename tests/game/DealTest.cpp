// Dealing: the stored deal record first, a freshly drawn one when none is
// stored, and a fresh one in place of a stored record that does not read.

#include <gtest/gtest.h>

#include "common/LogCapture.h"
#include "engine/CalendarParser.h"
#include "engine/Solitaire.h"
#include "game/GameError.h"
#include "game/doubles/GameTable.h"
#include "platform/Log.h"

using namespace game;
using gametest::GameTable;

// A deal record is a pair of texts in settings.calendarData, the deck at index 0 and the solution
// at index 1. The tests set or clear that record, let the stage deal, and then compare the engine,
// the stored record, the view and the popups. A requested deal runs at the end of the frame, so a
// test that asks for one itself must finish the frame before reading the result. Where the source
// of drawn records matters, a scripted one is handed to the table.
TEST(Deal, TheStoredRecordIsDealtAndNoneStoredDrawsAndStoresOne) {
    GameTable t;
    t.settings.isOneCardSet = true;
    t.Deal();
    EXPECT_EQ(t.settingsWrites, 1) << "a drawn deal is stored at once";
    const auto first = t.settings.calendarData;
    // Stops here if nothing was stored, since the parsing below needs a real record.
    ASSERT_FALSE(first[0].empty());
    // The engine is compared with the stored text parsed anew, which shows that the record kept is
    // the very one that was dealt.
    const auto cards = SolitaireEngine::CalendarParser::DeckParse(first[0]);
    EXPECT_EQ(t.Engine().GetStartingCards(), cards);
    EXPECT_EQ(t.Engine().GetSolution(),
              SolitaireEngine::CalendarParser::SolutionCommandsParse(first[1]));
    EXPECT_EQ(t.view.inits, 1);
    EXPECT_EQ(t.Drift(), "");

    t.Deal(); // the record is still stored: the same deal again
    EXPECT_EQ(t.settings.calendarData, first);
    EXPECT_EQ(t.Engine().GetStartingCards(), cards);
    // Still one write: a record that was read back is not stored again.
    EXPECT_EQ(t.settingsWrites, 1);

    // With true the stored deal is emptied as well, so the next deal has to draw, and the write
    // count goes to 2.
    t.saved.ClearAllDataCard(true);
    t.Deal();
    EXPECT_FALSE(t.settings.calendarData[0].empty());
    EXPECT_EQ(t.settingsWrites, 2);
}

TEST(Deal, TheDealWaitsForTheEndOfTheFrameSoAClearInTheSameFrameCounts) {
    GameTable t;
    t.Deal();
    const auto first = t.settings.calendarData;
    // If the deal ran inside this call it would read the old record, and the clear on the next
    // line would come too late to matter.
    t.stage->OnNewGamePressed();    // the choice panel asks for the deal first...
    t.saved.ClearAllDataCard(true); // ...and clears the stored deal afterwards
    EXPECT_TRUE(t.stage->IsDealPending());
    t.Frame();
    EXPECT_NE(t.settings.calendarData, first);
}

// One error is logged, a full deck of 52 is dealt all the same, and the unreadable text is
// overwritten so that it cannot fail again at the next deal.
TEST(Deal, AStoredRecordThatDoesNotReadIsReplacedByAFreshOne) {
    GameTable t;
    testutil::LogCapture errors(platform::LogLevel::Error);
    t.settings.calendarData = {"1:1:0:1*2:2", "1:1:-1"};
    t.Deal();
    EXPECT_EQ(errors.texts.size(), 1u);
    EXPECT_EQ(t.Engine().GetStartingCards().size(), 52u);
    EXPECT_NE(t.settings.calendarData[0], "1:1:0:1*2:2");
    EXPECT_EQ(t.Drift(), "");
}

namespace {

// Serves its records in turn; past the last it starts again, or fails as an empty table
// does when repeat is off.
class ScriptedDeals : public IDealSource {
public:
    // Takes the list by value and moves it in, so each test case keeps its own copy.
    ScriptedDeals(std::vector<DealRecord> served, bool repeat)
        : records(std::move(served)), repeat(repeat) {}
    DealRecord Get(bool) override {
        // The rewind comes before the end check. With an empty list it leaves next equal to the
        // size, so the check below still throws even when repeat is on.
        if (next == records.size() && repeat)
            next = 0;
        if (next == records.size())
            throw GameError("The three-card deal table holds no deal");
        // Counts records handed out, not calls that threw.
        ++draws;
        return records[next++];
    }
    std::vector<DealRecord> records;
    bool repeat;
    std::size_t next = 0;
    int draws = 0;
};

// Makes a table of one deal and splits it at the first line break. The second length drops that
// break and the closing one, 4 characters: for "AB\r\nCDE\r\n", end is 2 and the size 9, so 3
// characters are taken from position 4.
DealRecord GoodRecord() {
    const std::string text = gametest::MakeDealTable(false, 1, 200);
    const std::size_t end = text.find("\r\n");
    return {text.substr(0, end), text.substr(end + 2, text.size() - end - 4)};
}

} // namespace

// Bad records come from the store, from the source or from both, and the stage must either reach
// the good one or give up with a message, never throw and never draw without end.
TEST(Deal, ADrawnRecordThatDoesNotReadGivesWayToAnotherThenToAMessage) {
    const DealRecord good = GoodRecord();
    // One record has a bad deck and a good solution, the next a good deck and a bad solution, so
    // that a fault in either half is seen to reject the whole record.
    const DealRecord tornDeck{"1:1:0:1*2:2", good[1]};
    const DealRecord refusedLine{good[0], "3:0:-1*" + good[1]};
    const struct {
        const char* what;
        DealRecord stored;
        std::vector<DealRecord> served;
        bool repeat;
        bool dealt;
    } cases[] = {
        {"two bad records, then a good one", {}, {tornDeck, refusedLine, good}, false, true},
        {"a bad stored record, then a good one", refusedLine, {good}, false, true},
        {"nothing but bad records", {}, {tornDeck, refusedLine}, true, false},
        {"a bad stored record and an empty table", tornDeck, {}, false, false},
        {"an empty table", {}, {}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testutil::LogCapture log;
        auto source = std::make_unique<ScriptedDeals>(c.served, c.repeat);
        // Taken before the pointer is moved into the table, which then owns the source; it may be
        // used only while t lives.
        ScriptedDeals& deals = *source;
        GameTable t(std::move(source));
        t.settings.calendarData = c.stored;
        ASSERT_NO_THROW(t.Deal());
        EXPECT_FALSE(t.stage->IsDealPending());
        // The repeating case never runs out of bad records, so without a limit of its own the
        // stage would draw for ever.
        EXPECT_LE(deals.draws, 8) << "the drawing ends";
        if (c.dealt) {
            ASSERT_NE(t.stage->GetSolitaire(), nullptr);
            // The good record replaces whatever was stored, including a bad one.
            EXPECT_EQ(t.settings.calendarData, good);
            EXPECT_EQ(t.view.inits, 1);
            EXPECT_EQ(t.Drift(), "");
            EXPECT_EQ(t.popups.Count("Dialog"), 0);
            continue;
        }
        EXPECT_EQ(t.stage->GetSolitaire(), nullptr);
        EXPECT_EQ(t.view.inits, 0);
        EXPECT_EQ(t.settings.calendarData, (DealRecord{"", ""}))
            << "no record is kept that fails the next deal the same way";
        ASSERT_EQ(t.popups.Count("Dialog"), 1) << "the player is told";
        EXPECT_EQ(t.popups.Last("Dialog").head, "NO DEAL");
        EXPECT_TRUE(log.Has("no deal could be made"));
        // Touches do nothing on the empty table, and the dialog leads back to the menu.
        t.stage->OnClickDeck();
        t.stage->OnHintsPressed();
        t.Run(1.0);
        // Earlier calls are dropped, so the list below holds just what the dialog button caused.
        t.flow.calls.clear();
        t.popups.Press("Dialog", "Menu");
        EXPECT_TRUE(t.popups.open.empty());
        EXPECT_EQ(t.flow.calls, std::vector<std::string>{"Menu"});
    }
}

TEST(Deal, TheTablesGiveTheirRecordsAndAnEmptyOrDamagedTableIsAnError) {
    const std::string table = gametest::MakeDealTable(true, 3, 500);
    const std::string damaged = "1:1:0:1*2:2\r\n1:1:-1\r\n1:1:0:1\r\n\r\n";
    for (const std::string& bad : {std::string(), damaged}) {
        // The mode picks the text: the one-card table is sound throughout, while the three-card
        // one is empty or damaged.
        StoredDealSource deals([&](bool isOneCard) { return isOneCard ? table : bad; },
                               SolitaireEngine::Utility::Utils(1));
        // Repeated draws, each looked up as two neighbouring lines, show that a deck is always
        // handed out with its own solution.
        for (int i = 0; i < 10; ++i) {
            const DealRecord record = deals.Get(true);
            EXPECT_NE(table.find(record[0] + "\r\n" + record[1] + "\r\n"), std::string::npos);
        }
        EXPECT_THROW(deals.Get(false), GameError) << bad;
        // The first failure must not leave the source in a state in which the next call returns
        // something.
        EXPECT_THROW(deals.Get(false), GameError) << "and again: " << bad;
    }
}

TEST(Deal, BeforeTheFirstDealTouchesAndButtonsDoNothing) {
    GameTable t;
    t.stage->OnClickCard(1, -105);
    t.stage->OnClickDeck();
    t.stage->OnTurnDeck();
    t.stage->OnClickAnywhere();
    t.stage->OnUndoPressed();
    t.stage->OnHintsPressed();
    t.stage->OnSolutionPressed();
    // Gives any step that a touch might have scheduled time to run before the checks.
    t.Run(2.0);
    EXPECT_EQ(t.stage->GetSolitaire(), nullptr);
    EXPECT_FALSE(t.settings.isGameStarted);
    EXPECT_EQ(t.flow.calls, std::vector<std::string>{"Menu"}) << "the menu is put over the table";
}

// The first touch, not the deal, starts the clock and counts the game. After it 2.1 s are run,
// which WholeSeconds cuts to 2.
TEST(Deal, AnUntouchedGameKeepsItsClockStillAndIsNotCountedUntilTheFirstTouch) {
    GameTable t;
    t.Deal();
    t.Run(5.0);
    EXPECT_EQ(t.stage->GetManagerLogic().WholeSeconds(), 0);
    EXPECT_EQ(t.hud.time, 0);
    EXPECT_EQ(t.stats.gamesPlayed[1], 0);
    t.stage->OnClickAnywhere();
    t.Run(2.1);
    EXPECT_EQ(t.stage->GetManagerLogic().WholeSeconds(), 2);
    EXPECT_EQ(t.stats.gamesPlayed[1], 1);
}
