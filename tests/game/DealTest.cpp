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

TEST(Deal, TheStoredRecordIsDealtAndNoneStoredDrawsAndStoresOne) {
    GameTable t;
    t.settings.isOneCardSet = true;
    t.Deal();
    EXPECT_EQ(t.settingsWrites, 1) << "a drawn deal is stored at once";
    const auto first = t.settings.calendarData;
    ASSERT_FALSE(first[0].empty());
    const auto cards = SolitaireEngine::CalendarParser::DeckParse(first[0]);
    EXPECT_EQ(t.Engine().GetStartingCards(), cards);
    EXPECT_EQ(t.Engine().GetSolution(),
              SolitaireEngine::CalendarParser::SolutionCommandsParse(first[1]));
    EXPECT_EQ(t.view.inits, 1);
    EXPECT_EQ(t.Drift(), "");

    t.Deal(); // the record is still stored: the same deal again
    EXPECT_EQ(t.settings.calendarData, first);
    EXPECT_EQ(t.Engine().GetStartingCards(), cards);
    EXPECT_EQ(t.settingsWrites, 1);

    t.saved.ClearAllDataCard(true);
    t.Deal();
    EXPECT_FALSE(t.settings.calendarData[0].empty());
    EXPECT_EQ(t.settingsWrites, 2);
}

TEST(Deal, TheDealWaitsForTheEndOfTheFrameSoAClearInTheSameFrameCounts) {
    GameTable t;
    t.Deal();
    const auto first = t.settings.calendarData;
    t.stage->OnNewGamePressed();    // the choice panel asks for the deal first...
    t.saved.ClearAllDataCard(true); // ...and clears the stored deal afterwards
    EXPECT_TRUE(t.stage->IsDealPending());
    t.Frame();
    EXPECT_NE(t.settings.calendarData, first);
}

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

TEST(Deal, TheTablesGiveTheirRecordsAndAnEmptyOrDamagedTableIsAnError) {
    const std::string table = gametest::MakeDealTable(true, 3, 500);
    const std::string damaged = "1:1:0:1*2:2\r\n1:1:-1\r\n1:1:0:1\r\n\r\n";
    for (const std::string& bad : {std::string(), damaged}) {
        StoredDealSource deals([&](bool isOneCard) { return isOneCard ? table : bad; },
                               SolitaireEngine::Utility::Utils(1));
        for (int i = 0; i < 10; ++i) {
            const DealRecord record = deals.Get(true);
            EXPECT_NE(table.find(record[0] + "\r\n" + record[1] + "\r\n"), std::string::npos);
        }
        EXPECT_THROW(deals.Get(false), GameError) << bad;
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
    t.Run(2.0);
    EXPECT_EQ(t.stage->GetSolitaire(), nullptr);
    EXPECT_FALSE(t.settings.isGameStarted);
    EXPECT_EQ(t.flow.calls, std::vector<std::string>{"Menu"}) << "the menu is put over the table";
}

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
