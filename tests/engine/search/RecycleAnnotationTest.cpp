// The companion file of a deal table and the annotation of single records.

#include <gtest/gtest.h>

#include "engine/search/DealShuffle.h"
#include "engine/search/KnownDeals.h"
#include "engine/search/RecordAnnotator.h"
#include "engine/search/RecycleAnnotation.h"

namespace {

using namespace SolitaireEngine::Search;

std::vector<RecycleRecord> ReadQuietly(const std::string& text, std::vector<std::string>& log) {
    return RecycleAnnotation::Read(text, [&log](const std::string& line) { log.push_back(line); });
}

TEST(RecycleAnnotationTest, WriteThenReadGivesTheSameRecords) {
    const std::vector<RecycleRecord> records = {
        {0, 0, true, {}},
        {1, 2, false, LineFromText("3:-1:-1*6:-1:-1*3:-1:-1*1:1:-102")},
        {7, RecycleRecord::kUnknown, true, {}},
    };
    const std::string text = RecycleAnnotation::Write(records);
    EXPECT_EQ(text,
              "# deal recycles 1\n0 0 1 -\n1 2 0 3:-1:-1*6:-1:-1*3:-1:-1*1:1:-102\n7 - 1 -\n");
    std::vector<std::string> log;
    EXPECT_EQ(ReadQuietly(text, log), records);
    EXPECT_TRUE(log.empty());
    // CR LF line ends and comment lines are accepted too.
    EXPECT_EQ(ReadQuietly("# deal recycles 1\r\n# note\r\n0 0 1 -\r\n", log).size(), 1u);
    EXPECT_TRUE(log.empty());
}

TEST(RecycleAnnotationTest, DamagedLinesAreLoggedAndLeftOut) {
    const std::string good = "3 1 1 -";
    const char* damaged[] = {
        "x 0 1 -",                // index not a number
        "4 3 1 -",                // recycle count out of range
        "4 0 2 -",                // bad proof flag
        "4 0 1",                  // a field missing
        "4 0 1 - extra",          // a field too many
        "4 0 1 1:1:-102*6:-1:-1", // the line recycles more than the record says
        "4 - 0 1:1:-102",         // a line for a record with no known win
        "4 1 0 1:1",              // a broken line
    };
    for (const char* line : damaged) {
        SCOPED_TRACE(line);
        std::vector<std::string> log;
        const auto records =
            ReadQuietly(std::string("# deal recycles 1\n") + line + "\n" + good + "\n", log);
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].index, 3);
        ASSERT_EQ(log.size(), 1u);
        EXPECT_NE(log[0].find("line 2"), std::string::npos) << log[0];
    }
    std::vector<std::string> log;
    EXPECT_TRUE(ReadQuietly("0 0 1 -\n", log).empty()); // no signature: not a companion file
    EXPECT_EQ(log.size(), 1u);
}

TEST(RecycleAnnotationTest, ManyDamagedLinesAreToldInOneLogLine) {
    const struct {
        int damaged;
        const char* logged;
    } cases[] = {
        {1, "recycle annotation: line 3 skipped: bad recycle count"},
        {3, "recycle annotation: 3 damaged lines skipped: line 3 (bad recycle count), line 4 "
            "(bad recycle count), line 5 (bad recycle count)"},
        {50000, "recycle annotation: 50000 damaged lines skipped: line 3 (bad recycle count), "
                "line 4 (bad recycle count), line 5 (bad recycle count) and 49997 more"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.damaged);
        std::string text = "# deal recycles 1\n0 0 1 -\n";
        for (int i = 0; i < c.damaged; ++i)
            text += "1 7 1 -\n";
        text += "2 0 1 -\n";
        std::vector<std::string> log;
        EXPECT_EQ(ReadQuietly(text, log).size(), 2u);
        EXPECT_EQ(log, std::vector<std::string>{c.logged});
    }
}

TEST(RecycleAnnotationTest, OwnLineOnlyWhereTheStoredLineBreaksAWinnableLimit) {
    struct Case {
        int fewest;
        int shipped;
        bool needed;
    };
    const Case cases[] = {
        {0, 0, false}, {0, 1, true},  {0, 3, true}, {1, 2, false},
        {1, 3, true},  {2, 2, false}, {2, 5, true}, {RecycleRecord::kUnknown, 5, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RecycleAnnotation::NeedsOwnLine(c.fewest, c.shipped), c.needed)
            << c.fewest << " " << c.shipped;
    }
}

// The annotation of single records: the stored line's recycles spare searches it already
// answers, found lines stay within the count, and proofs are reported as such.
TEST(RecordAnnotatorTest, AnnotatesDealsWithKnownAnswers) {
    SearchBudget budget;
    budget.seconds = 5.0;
    budget.tableBytes = std::size_t{8} << 20;
    const auto sorted = SearchTest::SortedDeal();
    const auto stuck = SearchTest::StuckDeal();
    RecordAnnotator annotator(1, budget);

    const RecycleRecord fromStored = annotator.Annotate(4, sorted, 0);
    EXPECT_EQ(fromStored, (RecycleRecord{4, 0, true, {}}));

    const RecycleRecord found = annotator.Annotate(5, sorted, 3);
    EXPECT_EQ(found.fewest, 0);
    EXPECT_TRUE(found.proven);
    ASSERT_FALSE(found.line.empty());
    EXPECT_EQ(CountRecycles(found.line), 0);

    const RecycleRecord none = annotator.Annotate(6, stuck, 4);
    EXPECT_EQ(none, (RecycleRecord{6, RecycleRecord::kUnknown, true, {}}));

    EXPECT_THROW(annotator.Annotate(7, std::vector<int>(52, 1), 4), std::invalid_argument);
}

} // namespace
