// Drawing stored deals under a recycle limit: only the records the companion proves
// winnable within it, each with a line that stays within it; everything damaged or
// unproven is logged and drawn only where no limit applies.

#include <gtest/gtest.h>

#include <optional>

#include "engine/DealPool.h"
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
std::map<int, std::string> DrawMany(const DealPool& pool, int limit, int draws = 300) {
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
    const DealPool pool(dealpooltest::TableOf(dealpooltest::FixtureLines()),
                        dealpooltest::FixtureCompanion(), true, log.Sink());
    EXPECT_TRUE(pool.HasAnnotation());
    for (int limit : {DealPool::kNoLimit, 2, 0}) {
        SCOPED_TRACE("limit " + std::to_string(limit));
        const auto expected = dealpooltest::FixtureDraws(limit);
        EXPECT_EQ(pool.Count(limit), static_cast<int>(expected.size()));
        EXPECT_EQ(DrawMany(pool, limit), expected);
    }
}

TEST(DealPool, DamagedOrFalseAnnotationsAreLoggedAndLeftOut) {
    Logged log;
    const DealPool pool(dealpooltest::TableOf(dealpooltest::FixtureLines()),
                        dealpooltest::FixtureCompanion(), true, log.Sink());
    struct Case {
        const char* what;
        const char* logged;
    } cases[] = {
        {"a line that does not win", "record 4: its line for 0 recycles does not win"},
        {"a table line with more recycles than claimed", "record 5: its line makes 3 recycles"},
        {"a damaged companion line", "line 10 skipped"},
        {"an annotation of a record the table lacks", "1 annotation lines name no record"},
    };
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
        const DealPool pool(table,
                            companion ? std::optional<std::string_view>(*companion) : std::nullopt,
                            true, log.Sink());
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

TEST(DealPool, ADamagedTableRecordIsNeverDrawnNorAnnotated) {
    const std::vector<std::string> lines = dealpooltest::FixtureLines();
    std::string table = dealpooltest::TableOf({lines[0]});
    table += "8:8:0:1*37:11\r\n" + lines[0] + "\r\n"; // record 1: a torn deck line
    table += dealpooltest::kDeck + "\r\n1:8:x\r\n";   // record 2: a damaged line
    table += dealpooltest::TableOf({lines[0]});       // record 3
    const std::string& win = dealpooltest::kWinWithoutRecycle;
    const std::string companion = dealpooltest::CompanionOf(
        {"# deal recycles 1", "0 0 1 " + win, "1 0 1 " + win, "2 0 1 " + win, "3 0 1 " + win});
    Logged log;
    const DealPool pool(table, companion, true, log.Sink());
    const std::map<int, std::string> expected = {{0, dealpooltest::kWinWithoutRecycle},
                                                 {3, dealpooltest::kWinWithoutRecycle}};
    EXPECT_EQ(DrawMany(pool, 0), expected);
    EXPECT_EQ(DrawMany(pool, DealPool::kNoLimit).size(), 2u);
    EXPECT_TRUE(log.Mentions("record 1 skipped"));
    EXPECT_TRUE(log.Mentions("record 2 skipped"));
    EXPECT_TRUE(log.Mentions("2 annotation lines name no record"));
}

TEST(DealPool, ATableOfNothingButNoiseServesNoDealWithoutThrowing) {
    for (const std::string text : {"", "\r\n", "hello\r\nworld\r\n", "\x01\xff*:::\r\n\r\n\r\n"}) {
        Logged log;
        std::optional<DealPool> pool;
        ASSERT_NO_THROW(pool.emplace(text, dealpooltest::FixtureCompanion(), true, log.Sink()));
        EXPECT_EQ(pool->Count(DealPool::kNoLimit), 0);
        EXPECT_EQ(pool->Count(0), 0);
        Utils utils(1);
        EXPECT_THROW(pool->Get(DealPool::kNoLimit, utils), std::out_of_range);
    }
}

TEST(DealPool, TheLineIsReplayedInTheTablesDrawMode) {
    // The fixture's lines win with one-card draw only: as a three-card table nothing is
    // proven within a limit.
    Logged log;
    const DealPool pool(dealpooltest::TableOf(dealpooltest::FixtureLines()),
                        dealpooltest::FixtureCompanion(), false, log.Sink());
    EXPECT_EQ(pool.Count(0), 0);
    EXPECT_EQ(pool.Count(2), 0);
    EXPECT_TRUE(log.Mentions("record 0: its line for 0 recycles does not win"));
}

} // namespace
