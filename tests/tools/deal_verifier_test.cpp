// The table checker of the deal tool: it reports each bad record and each bad line end.

#include <gtest/gtest.h>

#include <algorithm>

#include "tools/deal/DealGenerator.h"
#include "tools/deal/DealVerifier.h"

namespace {

using deal::DealGenerator;
using deal::DealVerifier;

// The record is made on the first call and then shared by reference, so each test works on a copy
// and sees the same bytes.
const std::string& GoodRecord() {
    static const std::string record = DealGenerator::MakeRecord(true, 4, 0, 180);
    return record;
}

// The spoiler is a plain function pointer, so its lambdas cannot capture; it takes the record by
// value and may edit it freely.
struct SpoilCase {
    const char* name;
    std::string (*spoil)(std::string record);
    const char* fault;
};

class VerifierFaultTest : public ::testing::TestWithParam<SpoilCase> {};

TEST_P(VerifierFaultTest, NamesTheFault) {
    const SpoilCase& c = GetParam();
    const std::string& good = GoodRecord();
    // The control comes first: two good records in a row pass, so a fault found below comes from
    // the spoiled one.
    ASSERT_TRUE(DealVerifier::Verify(good + good, true).Ok());
    // The spoiled record stands second, and records count from 0, hence "record 1" in the expected
    // faults.
    auto report = DealVerifier::Verify(good + c.spoil(good) + good, true);
    EXPECT_FALSE(report.Ok());
    ASSERT_FALSE(report.faults.empty());
    EXPECT_NE(report.faults.front().find(c.fault), std::string::npos) << report.faults.front();
}

INSTANTIATE_TEST_SUITE_P(
    Faults, VerifierFaultTest,
    ::testing::Values(SpoilCase{"LineThatDoesNotWin",
                                [](std::string r) {
                                    // Drop the last action of the solution line.
                                    auto end = r.size() - 2;
                                    // The search starts at the CR and runs backwards, so "a*b" and
                                    // its line end become "a" with a new line end.
                                    return r.substr(0, r.rfind('*', end)) + "\r\n";
                                },
                                "record 1 action"},
                      SpoilCase{"DamagedDeck", [](std::string r) { return "x" + r; },
                                "record 1 skipped: deck field 1"},
                      SpoilCase{"BareLineFeed",
                                [](std::string r) { return r.erase(r.find('\r'), 1); },
                                "line 3 does not end in CR LF"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DealVerifierTest, ReportsAMissingFinalLineEnd) {
    std::string text = GoodRecord() + GoodRecord();
    // Dropping the last two bytes takes the CR LF off the second record, which then no longer
    // counts: one record is left, not two.
    text.resize(text.size() - 2);
    auto report = DealVerifier::Verify(text, true);
    EXPECT_EQ(report.records, 1);
    ASSERT_FALSE(report.faults.empty());
    EXPECT_EQ(report.faults.back(), "the last line has no line end");
}

TEST(DealVerifierTest, AOneCardLineFailsInThreeCardDraw) {
    auto report = DealVerifier::Verify(GoodRecord(), false);
    EXPECT_EQ(report.won, 0);
    EXPECT_FALSE(report.Ok());
}

TEST(DealVerifierTest, ATableWithoutARecordIsNoGoodTable) {
    // The texts are no bytes at all, a lone line end, and a record cut off after 40 characters.
    for (const std::string& text :
         {std::string(), std::string("\r\n"), GoodRecord().substr(0, 40)}) {
        auto report = DealVerifier::Verify(text, true);
        EXPECT_EQ(report.records, 0);
        EXPECT_FALSE(report.Ok()) << text.size() << " bytes";
        // The whole list is searched, since the cut record may bring other faults before or after
        // this one.
        EXPECT_NE(
            std::find(report.faults.begin(), report.faults.end(), "the table holds no record"),
            report.faults.end())
            << text.size() << " bytes";
    }
}

} // namespace
