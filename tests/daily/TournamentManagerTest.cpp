// The record table's list lines from a fetched table: the player's own line, the
// grouping of scores and the table's size limit.

#include "daily/TournamentManager.h"

#include <gtest/gtest.h>

namespace {

using Server::ServerMainData;

// Record i has place i, name "Pi", id "idi" and score 100 * i, so a line's text tells which record
// it came from. Zero gives an empty table.
ServerMainData Table(int n) {
    ServerMainData t;
    for (int i = 1; i <= n; ++i)
        t.scores.push_back({i, "P" + std::to_string(i), "id" + std::to_string(i), 100 * i});
    return t;
}

TEST(RecordLines, OwnLineIsYellowAndScoresAreGrouped) {
    ServerMainData t;
    // Two records share place 3, so the printed number must come from the record and not from its
    // position. -104 has three digits and gets no comma, while -1000 becomes "-1,000": the sign
    // does not count as a digit.
    t.scores = {{1, "Ann", "token-1", 1234567}, {2, "Me", "dev-1", 999}, {3, "Low", "t3", -104},
                {3, "Tie", "t4", -1000}};
    const auto lines = Calendar::RecordLines(t, "dev-1", 100);
    // Stops here on a wrong size, since the loop indexes `want` by the number of lines.
    ASSERT_EQ(lines.size(), 4u);
    struct Want {
        const char* left;
        const char* right;
        bool own;
    };
    const Want want[] = {{"1.  Ann", "1,234,567", false},
                         {"2.  Me", "999", true},
                         {"3.  Low", "-104", false},
                         {"3.  Tie", "-1,000", false}};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(want[i].left);
        EXPECT_FALSE(lines[i].IsOneString());
        EXPECT_FALSE(lines[i].IsImageMark());
        EXPECT_EQ(lines[i].Text1(), want[i].left);
        EXPECT_EQ(lines[i].Text2(), want[i].right);
        const auto color = want[i].own ? Calendar::kOwnLine : UserWindow::kWhite;
        EXPECT_EQ(lines[i].ColorText1(), color);
        EXPECT_EQ(lines[i].ColorText2(), color);
    }
}

TEST(RecordLines, ATableOverTheLimitShowsItsFirstRecords) {
    struct Case {
        int records, limit, shown;
    };
    // Covers an empty table, exactly the limit, one over and far over. A limit of 0 shows nothing;
    // it does not mean unlimited.
    const Case cases[] = {{0, 5, 0}, {5, 5, 5}, {6, 5, 5}, {40, 5, 5}, {3, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.records) + " records, limit " + std::to_string(c.limit));
        const auto lines = Calendar::RecordLines(Table(c.records), "none", c.limit);
        ASSERT_EQ(static_cast<int>(lines.size()), c.shown);
        // front() and back() are undefined on an empty vector. With 40 records and limit 5 the
        // last line is "5.  P5", so the cut drops the tail.
        if (c.shown > 0) {
            EXPECT_EQ(lines.front().Text1(), "1.  P1");
            EXPECT_EQ(lines.back().Text1(),
                      std::to_string(c.shown) + ".  P" + std::to_string(c.shown));
        }
    }
}

} // namespace
