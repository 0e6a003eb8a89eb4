// Solution text of recorded lines, and the transposition table's memory of positions.

#include <gtest/gtest.h>

#include "engine/search/LineAction.h"
#include "engine/search/TranspositionTable.h"

namespace {

using namespace SolitaireEngine::Search;

TEST(LineActionTest, TextRoundTripKeepsEveryField) {
    const std::vector<LineAction> line = {{LineActionKind::TurnCard, 45, -1},
                                          {LineActionKind::Move, 27, -103},
                                          {LineActionKind::DrawOne, -1, -1},
                                          {LineActionKind::ReverseDeck, -1, -1}};
    const std::string text = LineToText(line);
    EXPECT_EQ(text, "2:45:-1*1:27:-103*3:-1:-1*6:-1:-1");
    EXPECT_EQ(LineFromText(text), line);
    EXPECT_EQ(CountRecycles(line), 1);
    EXPECT_TRUE(LineFromText("").empty());
}

TEST(LineActionTest, MalformedTextIsRejected) {
    // The last ones are well formed but name no card or pile: the game refuses to deal them.
    for (const char* text : {"1:2", "1:2:3*", "x:1:2", "9:1:1", "1:2:3:4", "1::3", "1:2:3*1:2",
                             "3:0:-1", "1:53:-101", "1:1:-112", "1:1:-99", "6:-1:2147483647"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(LineFromText(text), std::invalid_argument);
    }
}

TEST(TranspositionTableTest, RemembersPositionsWithTheirFewestRecycles) {
    TranspositionTable table(1 << 16);
    EXPECT_FALSE(table.Enter(0x1234567890abcdefULL, 1)); // new
    EXPECT_TRUE(table.Enter(0x1234567890abcdefULL, 1));  // same recycles: nothing new
    EXPECT_TRUE(table.Enter(0x1234567890abcdefULL, 2));  // more recycles: dominated
    EXPECT_FALSE(table.Enter(0x1234567890abcdefULL, 0)); // fewer recycles: worth a new look
    EXPECT_TRUE(table.Enter(0x1234567890abcdefULL, 1));
    // Hashes that share the slot bits but differ above them are different positions.
    EXPECT_FALSE(table.Enter(0x7234567890abcdefULL, 0));
    table.Clear();
    EXPECT_FALSE(table.Enter(0x1234567890abcdefULL, 2));
    EXPECT_EQ(table.Used(), 1u);
}

// A position left unfinished by a stopped search is forgotten; entries that share its slot
// and were placed after it must still be found.
TEST(TranspositionTableTest, ForgetsOnePositionAndKeepsItsNeighbours) {
    TranspositionTable table(1 << 16);
    const std::uint64_t first = 0x1234567890abcdefULL;
    const std::uint64_t second = 0x7234567890abcdefULL; // same slot, placed after `first`
    EXPECT_FALSE(table.Enter(first, 0));
    EXPECT_FALSE(table.Enter(second, 0));
    table.Forget(first);
    table.Forget(0x5555555555555555ULL); // never entered: nothing happens
    EXPECT_TRUE(table.Enter(second, 0));
    EXPECT_FALSE(table.Enter(first, 0)); // entered afresh
    EXPECT_TRUE(table.Enter(first, 0));
    table.Forget(second);
    EXPECT_FALSE(table.Enter(second, 1));
}

TEST(TranspositionTableTest, ReportsFullBeforeItOverflows) {
    TranspositionTable table(1 << 15); // 4096 slots
    std::uint64_t hash = 0x9e3779b97f4a7c15ULL;
    int entered = 0;
    while (!table.IsFull()) {
        hash = hash * 6364136223846793005ULL + 1442695040888963407ULL;
        entered += table.Enter(hash, 0) ? 0 : 1;
        ASSERT_LT(entered, 5000);
    }
    EXPECT_LE(table.Bytes(), std::size_t{1} << 15);
    EXPECT_GT(entered, 3000);
}

} // namespace
