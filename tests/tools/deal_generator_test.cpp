// The deal generator: records are fixed by (seed, draw mode, index), whatever the threads.

#include <gtest/gtest.h>

#include "engine/DealTable.h"
#include "tools/deal/DealGenerator.h"
#include "tools/deal/DealVerifier.h"

namespace {

using deal::DealGenerator;
using deal::DealVerifier;
using deal::GenerateOptions;

// Only these four options are set and the rest keep their defaults, so two calls that differ in
// one argument compare tables made alike in everything else.
std::vector<std::string> Make(bool isOneCardSet, int count, int threads, std::uint64_t seed = 9) {
    GenerateOptions options;
    options.count = count;
    options.isOneCardSet = isOneCardSet;
    options.seed = seed;
    options.threads = threads;
    return DealGenerator::Generate(options);
}

std::string Join(const std::vector<std::string>& records) {
    std::string text;
    for (const std::string& record : records) {
        text += record;
    }
    return text;
}

TEST(DealGeneratorTest, ThreadCountDoesNotChangeTheTableAndMoreRecordsExtendIt) {
    for (bool isOneCardSet : {true, false}) {
        auto single = Make(isOneCardSet, 6, 1);
        EXPECT_EQ(Make(isOneCardSet, 6, 4), single);
        // Count and thread number both change here, so the first six records match only if a
        // record depends on neither the table's length nor the thread that made it.
        auto longer = Make(isOneCardSet, 9, 3);
        // This stops the test early, because begin() + 6 would run past the end of a shorter
        // table.
        ASSERT_EQ(longer.size(), 9u);
        EXPECT_EQ(std::vector<std::string>(longer.begin(), longer.begin() + 6), single);
        EXPECT_NE(Make(isOneCardSet, 6, 2, 10), single) << "another seed, another table";
    }
    EXPECT_NE(Make(true, 3, 1), Make(false, 3, 1)) << "the draw modes have their own tables";
}

TEST(DealGeneratorTest, EveryRecordIsLongEnoughAndWinsInItsDrawMode) {
    for (bool isOneCardSet : {true, false}) {
        std::string text = Join(Make(isOneCardSet, 8, 4));
        auto report = DealVerifier::Verify(text, isOneCardSet);
        EXPECT_TRUE(report.Ok()) << (report.faults.empty() ? "" : report.faults.front());
        EXPECT_EQ(report.records, 8);
        // The shortest of the eight lines is checked, so the minimum of 180 holds for each of
        // them.
        EXPECT_GE(report.shortestLine, 180);
    }
}

TEST(DealGeneratorTest, ProgressReachesTheTotal) {
    GenerateOptions options;
    options.count = 3;
    options.threads = 2;
    // Starting below zero lets a first report of 0 pass, and leaves -1 to fail the final check if
    // no report ever comes.
    int last = -1;
    options.progress = [&](int done, int total) {
        EXPECT_EQ(total, 3);
        EXPECT_GE(done, last);
        last = done;
    };
    DealGenerator::Generate(options);
    EXPECT_EQ(last, 3);
}

} // namespace
