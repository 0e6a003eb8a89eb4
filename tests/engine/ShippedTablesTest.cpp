// The two shipped deal tables: every record reads, is long enough, and replays to a win.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/DealTable.h"
#include "engine/SolutionReplay.h"

namespace {

using SolitaireEngine::DealTable;
using SolitaireEngine::SolutionReplay;

// Runs one parameterised test over each table named at the bottom of the suite. The raw bytes are
// loaded first and their line endings checked, then the same text is parsed, and each parsed
// record is replayed under the draw rule its case gives. A case also sets the smallest record
// count accepted.
struct TableCase {
    const char* file;
    bool isOneCardSet;
    int minRecords;
};

std::string ReadAsset(const std::string& name) {
    // Binary mode keeps each CR LF pair as stored. A file that cannot be opened gives an empty
    // string, which the test rejects first.
    std::ifstream in(std::string(SOLITAIRE_SOURCE_DIR) + "/assets/deals/" + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class ShippedTableTest : public ::testing::TestWithParam<TableCase> {};

TEST_P(ShippedTableTest, EveryRecordReplaysToAWin) {
    const TableCase& c = GetParam();
    std::string text = ReadAsset(c.file);
    ASSERT_FALSE(text.empty()) << c.file;
    ASSERT_EQ(text.substr(text.size() - 2), "\r\n");
    std::size_t lineEnds = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++lineEnds;
            ASSERT_TRUE(i > 0 && text[i - 1] == '\r') << "bare LF at byte " << i;
        }
    }
    std::vector<std::string> log;
    auto records = DealTable::Read(text, [&](const std::string& line) { log.push_back(line); });
    EXPECT_TRUE(log.empty()) << log.front();
    // A record takes two lines, so 1500 records need 3000 line ends; a record skipped without a
    // log entry would break the equality.
    EXPECT_EQ(records.size() * 2, lineEnds);
    EXPECT_GE(static_cast<int>(records.size()), c.minRecords);
    for (const auto& record : records) {
        EXPECT_GE(record.solution.size(), 180u) << "record " << record.index;
        auto result = SolutionReplay::Replay(record.deck, record.solution, c.isOneCardSet);
        EXPECT_TRUE(result.won) << c.file << " record " << record.index << " action "
                                << result.action << ": " << result.reason;
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, ShippedTableTest,
                         ::testing::Values(TableCase{"one_card.txt", true, 1500},
                                           TableCase{"three_cards.txt", false, 3500}),
                         [](const auto& info) {
                             // The name comes from the draw flag alone, so a second table with the
                             // same flag would clash.
                             return std::string(info.param.isOneCardSet ? "OneCard" : "ThreeCards");
                         });

} // namespace
