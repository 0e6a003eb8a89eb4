// The stored deal text: splitting a table, the deck and solution parsers, the writer, and
// damaged records that are skipped with a log line.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/CalendarParser.h"
#include "engine/DealTable.h"
#include "engine/DealTextWriter.h"
#include "engine/Solitaire.h"
#include "engine/SolutionAsset.h"

namespace {

using SolitaireEngine::CalendarParser;
using SolitaireEngine::ContractCommand;
using SolitaireEngine::DealTable;
using SolitaireEngine::DealTextError;
using SolitaireEngine::DealTextWriter;
using SolitaireEngine::Solitaire;
using SolitaireEngine::SolutionAsset;
using SolitaireEngine::Model::Card;
using SolitaireEngine::Model::Data;
using SolitaireEngine::Utility::Utils;
using State = ContractCommand::State;

// A real record from the generator, written by the writer.
struct Fixture {
    // The member order matters: Record() fills this struct by position.
    std::vector<Card> deck;
    std::vector<ContractCommand> line;
    std::string deckText;
    std::string lineText;
    Data::HolderArray dealt; // the generator's table as dealt
};

// Generating a deal with its solution is done once, and the tests share the result. The fixed seed
// gives the same record in every run.
const Fixture& Record() {
    static const Fixture fixture = [] {
        Solitaire game(true, false, Utils(5));
        // The two empty braces stand for deckText and lineText, which are written afterwards from
        // the deck and line already stored in f.
        Fixture f{game.GetStartingCards(), game.GetSolution(), {}, {}, game.GetTable().FixHolder()};
        f.deckText = DealTextWriter::ConvertDeckToString(f.deck);
        f.lineText = DealTextWriter::ConvertSolutionToString(f.line);
        return f;
    }();
    return fixture;
}

// Repeats the same record, each as a deck line and a solution line ending in a carriage return and
// line feed. Tests using it can check counts and splitting, but cannot tell one record from
// another by its text.
std::string Table(int records) {
    std::string text;
    for (int i = 0; i < records; ++i) {
        text += DealTextWriter::ConvertRecordToString(Record().deck, Record().line);
    }
    return text;
}

TEST(DealTextTest, WriterFormatsCardsAndActions) {
    // The fields are id, rank, suit and face, with id = suit * 13 + rank: 45 is 3 * 13 + 6 and 27
    // is 2 * 13 + 1. The separator stands between cards only, not after the last one.
    EXPECT_EQ(DealTextWriter::ConvertDeckToString(
                  {Card(7, 7, 0, true), Card(45, 6, 3, false), Card(27, 1, 2, true)}),
              "7:7:0:1*45:6:3:0*27:1:2:1");
    // An id that an action does not use is written as -1: the turned card 45 has no target, and
    // the deck shift has neither a card nor a target.
    EXPECT_EQ(DealTextWriter::ConvertSolutionToString({{State::TurnCard, 45},
                                                       {State::Move, 27, -103},
                                                       ContractCommand(State::ShiftDeckOnece)}),
              "2:45:-1*1:27:-103*3:-1:-1");
    EXPECT_EQ(DealTextWriter::ConvertSolutionToString({}), "");
}

TEST(DealTextTest, WrittenRecordReadsBackAsTheSameDealAndLine) {
    const Fixture& f = Record();
    // Equality of the parsed cards is checked first, then the table dealt from them, so a failure
    // shows whether reading or dealing went wrong.
    std::vector<Card> deck = CalendarParser::DeckParse(f.deckText);
    EXPECT_EQ(deck, f.deck);
    EXPECT_EQ(Data(deck).Holder(), f.dealt) << "the same cards in the same places, faces included";
    EXPECT_EQ(CalendarParser::SolutionCommandsParse(f.lineText), f.line);
    int faceUp = 0;
    for (const Card& card : deck) {
        faceUp += card.IsOpened() ? 1 : 0;
    }
    EXPECT_EQ(faceUp, 7) << "only the seven tableau tops are written face up";
}

TEST(DealTextTest, AnyFaceOtherThanOneReadsFaceDown) {
    std::string text = Record().deckText;
    // The first field is the single card of pile 1, written face up.
    ASSERT_EQ(text.substr(text.find('*') - 2, 2), ":1");
    for (const char* face : {"0", "2", "-1"}) {
        // Each face starts from a fresh copy, because replacing one character by "-1" lengthens
        // the text.
        std::string changed = text;
        changed.replace(text.find('*') - 1, 1, face);
        EXPECT_FALSE(CalendarParser::DeckParse(changed)[0].IsOpened()) << face;
    }
}

TEST(DealTextTest, SplittingCountsCompleteRecordsOnly) {
    SolutionAsset three(Table(3));
    // Three records make six lines, and the text after the last line end counts as a seventh,
    // empty piece. That piece must not add to Count().
    EXPECT_EQ(three.Lines().size(), 7u);
    EXPECT_EQ(three.Count(), 3);
    std::string unterminated = Table(3);
    // Cuts the final line end off, so the third record's solution line is no longer terminated and
    // the record does not count.
    unterminated.resize(unterminated.size() - 2);
    EXPECT_EQ(SolutionAsset(unterminated).Count(), 2);
    EXPECT_EQ(SolutionAsset("").Count(), 0);
}

TEST(DealTextTest, GetRemovesTheCarriageReturnAndNeverReturnsTheEmptyPiece) {
    SolutionAsset asset(Table(2));
    Utils utils(1);
    // Both records are equal, so any index the draw picks gives the same pair. Repeating it gives
    // a wrong index the chance to show up as an empty piece or a leftover carriage return.
    for (int i = 0; i < 20; ++i) {
        auto [deck, line] = asset.Get(utils);
        EXPECT_EQ(deck, Record().deckText);
        EXPECT_EQ(line, Record().lineText);
    }
}

TEST(DealTextTest, AskingForARecordTheTableDoesNotHoldIsAnError) {
    Utils utils(1);
    EXPECT_THROW(SolutionAsset("").Get(utils), std::out_of_range);
    EXPECT_THROW(SolutionAsset("1:1:0:1\r\n").Get(utils), std::out_of_range) << "half a record";
    SolutionAsset two(Table(2));
    // Records are numbered from 0, so with two of them 2 is the first number past the end, while 1
    // below is still valid.
    for (int index : {-1, 2, 1000}) {
        EXPECT_THROW(two.GetRecord(index), std::out_of_range) << index;
    }
    EXPECT_EQ(two.GetRecord(1).first, Record().deckText);
}

// The damage is a plain function pointer, so the lambdas given for it must not capture anything.
// It takes the good text by value and returns the damaged one.
struct DamageCase {
    const char* name;
    bool inDeck; // damage the deck line (else the solution line)
    std::string (*damage)(std::string);
    const char* message; // expected part of the error
};

// Needs a text with at least one separator: without one, find gives npos and substr throws
// std::out_of_range.
std::string ReplaceFirstField(std::string text, const std::string& field) {
    return field + text.substr(text.find('*'));
}

class DamagedLineTest : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedLineTest, IsRejectedWithAMessageNamingTheField) {
    const DamageCase& c = GetParam();
    std::string deck = Record().deckText;
    std::string line = Record().lineText;
    (c.inDeck ? deck : line) = c.damage(c.inDeck ? deck : line);
    // Both texts are parsed in every case, although only one is damaged. If the good one were
    // refused, its message would not match the expected one. An exception of another type is not
    // caught here and fails the test.
    try {
        CalendarParser::DeckParse(deck);
        CalendarParser::SolutionCommandsParse(line);
        FAIL() << "accepted";
    } catch (const DealTextError& error) {
        EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
}

// Some cases are built to reach one particular check. "53:1:4:1" keeps id = suit * 13 + rank,
// since 4 * 13 + 1 is 53, so only the range is wrong. DuplicateCard puts the first card in front
// again, giving 53 fields, and must be reported as a repeated card rather than a wrong count.
INSTANTIATE_TEST_SUITE_P(
    Damage, DamagedLineTest,
    ::testing::Values(
        DamageCase{"ThreePartCard", true,
                   [](std::string t) { return ReplaceFirstField(t, "1:1:0"); },
                   "deck field 1 \"1:1:0\": not four numbers"},
        DamageCase{"NotANumber", true,
                   [](std::string t) { return ReplaceFirstField(t, "x:1:0:1"); },
                   "deck field 1 \"x:1:0:1\": not a number"},
        DamageCase{"IdOutOfRange", true,
                   [](std::string t) { return ReplaceFirstField(t, "53:1:4:1"); },
                   "card id outside 1..52"},
        DamageCase{"RankDoesNotMatchId", true,
                   [](std::string t) { return ReplaceFirstField(t, "1:2:0:1"); },
                   "rank and suit do not match"},
        DamageCase{"DuplicateCard", true,
                   [](std::string t) { return t.substr(0, t.find('*')) + "*" + t; },
                   "the same card twice"},
        DamageCase{"MissingCard", true, [](std::string t) { return t.substr(t.find('*') + 1); },
                   "51 cards instead of 52"},
        DamageCase{"TrailingSeparator", true, [](std::string t) { return t + "*"; },
                   "deck field 53"},
        DamageCase{"UnknownAction", false, [](std::string t) { return "7:-1:-1*" + t; },
                   "solution action 1 \"7:-1:-1\": unknown action"},
        DamageCase{"ActionNotANumber", false, [](std::string t) { return "1:5:-10x3*" + t; },
                   "solution action 1 \"1:5:-10x3\": not a number"},
        DamageCase{"TwoPartAction", false, [](std::string t) { return t + "*3:-1"; },
                   "not three numbers"},
        DamageCase{"IdOfNothing", false, [](std::string t) { return "1:60:-101*" + t; },
                   "id names no card or pile"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DealTableTest, DamagedRecordsAreSkippedWithALogLineAndTheRestLoads) {
    std::string good = DealTextWriter::ConvertRecordToString(Record().deck, Record().line);
    std::string badDeck =
        ReplaceFirstField(Record().deckText, "1:1:0:1:9") + "\r\n" + Record().lineText + "\r\n";
    // The unknown action goes at the end, so the record is refused even though its deck and all
    // the actions before it are good.
    std::string badLine = Record().deckText + "\r\n" + Record().lineText + "*9:1:1\r\n";
    std::vector<std::string> log;
    auto records = DealTable::Read(good + badDeck + good + badLine + good,
                                   [&](const std::string& line) { log.push_back(line); });
    ASSERT_EQ(records.size(), 3u);
    // The index is the record's place in the table, not in the result: skipping 1 and 3 leaves 0,
    // 2 and 4. Companion files name records by this number.
    EXPECT_EQ(records[0].index, 0);
    EXPECT_EQ(records[1].index, 2);
    EXPECT_EQ(records[2].index, 4);
    for (const auto& record : records) {
        EXPECT_EQ(record.deck, Record().deck);
        EXPECT_EQ(record.solution, Record().line);
    }
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0], "deal table record 1 skipped: deck field 1 \"1:1:0:1:9\": not four numbers "
                      "id:rank:suit:face");
    // The action's number is left out of the expected text, because it depends on how long the
    // generated solution is.
    EXPECT_NE(log[1].find("deal table record 3 skipped: solution action"), std::string::npos);
    EXPECT_NE(log[1].find("\"9:1:1\": unknown action"), std::string::npos);
}

TEST(DealTableTest, ARecordWithoutItsWinningLineIsSkipped) {
    // A table record is a deal together with the line that wins it; a deal alone is no record.
    std::string good = DealTextWriter::ConvertRecordToString(Record().deck, Record().line);
    std::vector<std::string> log;
    // The empty second line still takes the place of a solution line, so the good record after it
    // stays aligned and keeps the index 2.
    auto records = DealTable::Read(good + Record().deckText + "\r\n\r\n" + good,
                                   [&](const std::string& line) { log.push_back(line); });
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1].index, 2);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0], "deal table record 1 skipped: solution line: no action");
}

} // namespace
