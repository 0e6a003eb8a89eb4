// Drawing stored deals under a recycle limit: only the records the companion proves
// winnable within it, each with a line that stays within it; everything damaged or
// unproven is logged and drawn only where no limit applies. A record is checked when it
// is first drawn, so what is logged about it is logged then, once.

#include <gtest/gtest.h>

#include <optional>

#include "engine/pool/DealPool.h"
#include "engine/DealPoolFixture.h"

namespace {

using SolitaireEngine::DealPool;
using SolitaireEngine::PooledDeal;
using SolitaireEngine::Utility::Utils;

struct Logged {
    std::vector<std::string> lines;
    SolitaireEngine::DealLog Sink() {
        return [this](const std::string& line) { lines.push_back(line); };
    }
    bool Mentions(const std::string& text) const {
        for (const std::string& line : lines)
            if (line.find(text) != std::string::npos)
                return true;
        return false;
    }
};

// Every record drawn in `draws` draws under the limit, with the line it came with.
std::map<int, std::string> DrawMany(DealPool& pool, int limit, int draws = 300) {
    Utils utils(5);
    std::map<int, std::string> seen;
    for (int i = 0; i < draws; ++i) {
        PooledDeal deal = pool.Get(limit, utils);
        EXPECT_EQ(deal.deckText, dealpooltest::kDeck);
        auto [place, fresh] = seen.emplace(deal.index, deal.lineText);
        EXPECT_EQ(place->second, deal.lineText) << "record " << deal.index << " changed its line";
    }
    return seen;
}

TEST(DealPool, EachRecycleLimitDrawsOnlyItsRecordsWithTheLineWithinIt) {
    Logged log;
    DealPool pool(dealpooltest::TableOf(dealpooltest::FixtureLines()),
                  dealpooltest::FixtureCompanion(), true, log.Sink());
    EXPECT_TRUE(pool.HasAnnotation());
    for (int limit : {DealPool::kNoLimit, 2, 0}) {
        SCOPED_TRACE("limit " + std::to_string(limit));
        const auto expected = dealpooltest::FixtureDraws(limit);
        EXPECT_EQ(DrawMany(pool, limit), expected);
        EXPECT_EQ(pool.Count(limit), static_cast<int>(expected.size()))
            << "every record found damaged has left the pool";
    }
}

TEST(DealPool, DamagedOrFalseAnnotationsAreLoggedOnceAndLeftOut) {
    Logged log;
    DealPool pool(dealpooltest::TableOf(dealpooltest::FixtureLines()),
                  dealpooltest::FixtureCompanion(), true, log.Sink());
    struct Case {
        const char* what;
        const char* logged;
        bool whenMade; ///< seen by indexing alone; the others only by a check of the record
    } cases[] = {
        {"a damaged companion line", "line 10 skipped", true},
        {"an annotation of a record the table lacks", "1 annotation lines name no record", true},
        {"a line that does not win", "record 4: its line for 0 recycles does not win", false},
        {"a table line with more recycles than claimed", "record 5: its line makes 3 recycles",
         false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(log.Mentions(c.logged), c.whenMade) << c.what << " when the pool is made";
    pool.CheckAll();
    DrawMany(pool, 2);
    pool.CheckAll();
    for (const Case& c : cases)
        EXPECT_TRUE(log.Mentions(c.logged)) << c.what;
    EXPECT_EQ(log.lines.size(), std::size(cases)) << testing::PrintToString(log.lines);
}

TEST(DealPool, WithoutAUsableAnnotationNoRecordIsDrawnUnderALimit) {
    const std::string table = dealpooltest::TableOf(dealpooltest::FixtureLines());
    const std::optional<std::string> companions[] = {
        std::nullopt, std::string(), std::string("0 0 1 -\n"), std::string("# deal recycles 1\n")};
    for (const auto& companion : companions) {
        SCOPED_TRACE(companion ? "\"" + *companion + "\"" : "no companion");
        Logged log;
        DealPool pool(table, companion, true, log.Sink());
        EXPECT_FALSE(pool.HasAnnotation());
        EXPECT_EQ(pool.Count(DealPool::kNoLimit), 8);
        EXPECT_EQ(pool.Count(2), 0);
        EXPECT_EQ(pool.Count(0), 0);
        Utils utils(1);
        EXPECT_THROW(pool.Get(2, utils), std::out_of_range);
        EXPECT_NO_THROW(pool.Get(DealPool::kNoLimit, utils));
        if (companion && *companion == "# deal recycles 1\n")
            continue; // an empty but well-formed companion is no fault
        EXPECT_FALSE(log.lines.empty());
    }
}

// A table of four records: 1 has a torn deck line and 2 a damaged line; the companion
// says every one is won with no recycle.
struct DamagedTable {
    std::string table;
    std::string companion;
    DamagedTable() {
        const std::string& win = dealpooltest::kWinWithoutRecycle;
        table = dealpooltest::TableOf({win});
        table += "8:8:0:1*37:11\r\n" + win + "\r\n";    // record 1: a torn deck line
        table += dealpooltest::kDeck + "\r\n1:8:x\r\n"; // record 2: a damaged line
        table += dealpooltest::TableOf({win});          // record 3
        companion = dealpooltest::CompanionOf(
            {"# deal recycles 1", "0 0 1 " + win, "1 0 1 " + win, "2 0 1 " + win, "3 0 1 " + win});
    }
};

TEST(DealPool, ADamagedTableRecordIsNeverDrawnAndLoggedOnce) {
    const DamagedTable fixture;
    for (int limit : {DealPool::kNoLimit, 2, 0}) {
        SCOPED_TRACE("limit " + std::to_string(limit));
        Logged log;
        DealPool pool(fixture.table, fixture.companion, true, log.Sink());
        EXPECT_TRUE(log.lines.empty()) << "making the pool reads no record: " << log.lines.front();
        const std::map<int, std::string> expected = {{0, dealpooltest::kWinWithoutRecycle},
                                                     {3, dealpooltest::kWinWithoutRecycle}};
        EXPECT_EQ(DrawMany(pool, limit), expected);
        pool.CheckAll();
        EXPECT_EQ(pool.Count(limit), 2);
        EXPECT_EQ(log.lines.size(), 2u) << testing::PrintToString(log.lines);
        EXPECT_TRUE(log.Mentions("deal table record 1 skipped"));
        EXPECT_TRUE(log.Mentions("deal table record 2 skipped"));
    }
}

TEST(DealPool, WhenNoRecordIsUsableTheDrawFailsAfterTryingEachOnce) {
    const std::vector<std::string> lines = dealpooltest::FixtureLines();
    std::string table = "8:8:0:1*37:11\r\n" + lines[0] + "\r\n";     // a torn deck line
    table += dealpooltest::TableOf({dealpooltest::UnfinishedWin()}); // a line short of a win
    table += dealpooltest::kDeck + "\r\n1:8:x\r\n";                  // a damaged line
    const std::string companion = dealpooltest::CompanionOf(
        {"# deal recycles 1", "0 0 1 -", "1 0 1 -", "2 0 1 " + dealpooltest::kWinWithoutRecycle});
    for (int limit : {2, 0}) {
        SCOPED_TRACE("limit " + std::to_string(limit));
        Logged log;
        DealPool pool(table, companion, true, log.Sink());
        Utils utils(9);
        EXPECT_THROW(pool.Get(limit, utils), std::out_of_range);
        EXPECT_EQ(log.lines.size(), 3u) << testing::PrintToString(log.lines);
        EXPECT_THROW(pool.Get(limit, utils), std::out_of_range);
        EXPECT_EQ(log.lines.size(), 3u) << "a record found damaged is not tried again";
        EXPECT_EQ(pool.Count(limit), 0);
        EXPECT_EQ(pool.Get(DealPool::kNoLimit, utils).index, 1)
            << "the table line of record 1 reads, although it does not win";
    }
}

TEST(DealPool, UnderASeedTheDrawsFollowTheTableOrTheCompanionOrder) {
    // Nothing damaged: the n-th draw is the pool's record at the seed's n-th index, the
    // pool in table order without a limit and in companion order under one.
    const std::string& win = dealpooltest::kWinWithoutRecycle;
    const std::string table = dealpooltest::TableOf({win, win, win, win});
    const std::string companion = dealpooltest::CompanionOf(
        {"# deal recycles 1", "2 0 1 -", "0 0 1 -", "3 0 1 -", "1 1 0 -"});
    const std::map<int, std::vector<int>> orders = {
        {DealPool::kNoLimit, {0, 1, 2, 3}}, {2, {2, 0, 3, 1}}, {0, {2, 0, 3}}};
    for (const auto& [limit, order] : orders) {
        SCOPED_TRACE("limit " + std::to_string(limit));
        DealPool pool(table, companion, true, {});
        Utils drawing(11);
        Utils expected(11);
        for (int draw = 0; draw < 20; ++draw)
            EXPECT_EQ(pool.Get(limit, drawing).index,
                      order[static_cast<std::size_t>(
                          expected.NextIndex(static_cast<int>(order.size())))]);
    }
}

TEST(DealPool, ATableOfNothingButNoiseServesNoDealWithoutThrowing) {
    for (const std::string text : {"", "\r\n", "hello\r\nworld\r\n", "\x01\xff*:::\r\n\r\n\r\n"}) {
        Logged log;
        std::optional<DealPool> pool;
        ASSERT_NO_THROW(pool.emplace(text, dealpooltest::FixtureCompanion(), true, log.Sink()));
        Utils utils(1);
        EXPECT_THROW(pool->Get(DealPool::kNoLimit, utils), std::out_of_range);
        EXPECT_THROW(pool->Get(0, utils), std::out_of_range);
        EXPECT_EQ(pool->Count(DealPool::kNoLimit), 0);
        EXPECT_EQ(pool->Count(0), 0);
    }
}

TEST(DealPool, ACompanionLineTheGameWouldNotDealIsNeverServed) {
    // Each line still wins when replayed (a replay looks at no id of a draw, and skips an
    // empty action), but names something no card or pile is: the game refuses to deal it.
    const std::string& win = dealpooltest::kWinWithoutRecycle;
    const std::string rest = win.substr(win.find('*'));
    const struct {
        const char* what;
        std::string line;
    } cases[] = {
        {"a draw from id 0", "3:0:-1" + rest},
        {"a draw from id 53", "3:53:-1" + rest},
        {"a draw onto id -112", "3:-1:-112" + rest},
        {"an empty action on id 99", "0:99:99*" + win},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Logged log;
        DealPool pool(dealpooltest::TableOf({dealpooltest::WinWithLaps(1)}),
                      dealpooltest::CompanionOf({"# deal recycles 1", "0 0 1 " + c.line}), true,
                      log.Sink());
        Utils utils(2);
        EXPECT_THROW(pool.Get(0, utils), std::out_of_range);
        EXPECT_TRUE(log.Mentions("line 2 skipped")) << testing::PrintToString(log.lines);
        EXPECT_EQ(pool.Get(DealPool::kNoLimit, utils).lineText, dealpooltest::WinWithLaps(1));
    }
}

TEST(DealPool, ACompanionOfManyDamagedLinesIsToldInOneLogLine) {
    // Damaged in the fields read when the pool is made, or (the same record annotated again
    // and again) only in the line of play, read when the record is first drawn under a limit.
    const std::string& win = dealpooltest::kWinWithoutRecycle;
    const struct {
        const char* what;
        std::string damaged;
        bool whenMade;
    } cases[] = {
        {"a bad recycle count", "0 9 1 -", true},
        {"a line of play that does not read", "0 0 1 1:1", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> lines = {"# deal recycles 1"};
        lines.insert(lines.end(), 20000, c.damaged);
        lines.push_back("1 0 1 " + win);
        Logged log;
        DealPool pool(dealpooltest::TableOf({win, win}), dealpooltest::CompanionOf(lines), true,
                      log.Sink());
        pool.CheckAll();
        const std::string once = c.whenMade ? "20000 damaged lines skipped" : "line 2 skipped";
        EXPECT_TRUE(log.Mentions(once)) << testing::PrintToString(log.lines);
        EXPECT_LE(log.lines.size(), 3u) << testing::PrintToString(log.lines);
        EXPECT_EQ(pool.Count(0), 1);
    }
}

TEST(DealPool, TheLineIsReplayedInTheTablesDrawMode) {
    // The fixture's lines win with one-card draw only: as a three-card table nothing is
    // proven within a limit.
    Logged log;
    DealPool pool(dealpooltest::TableOf(dealpooltest::FixtureLines()),
                  dealpooltest::FixtureCompanion(), false, log.Sink());
    pool.CheckAll();
    EXPECT_EQ(pool.Count(0), 0);
    EXPECT_EQ(pool.Count(2), 0);
    EXPECT_TRUE(log.Mentions("record 0: its line for 0 recycles does not win"));
}

} // namespace
