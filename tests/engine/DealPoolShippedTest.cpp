// The shipped deal tables with their recycle companions: enough deals for each Vegas
// limit, every line kept for a limit wins within it, and the annotation is what a fresh
// solve of the same records finds.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/pool/DealPool.h"
#include "engine/DealTable.h"
#include "engine/SolutionReplay.h"
#include "engine/search/ContractLine.h"
#include "engine/search/RecordAnnotator.h"
#include "engine/search/RecycleAnnotation.h"

namespace {

using SolitaireEngine::ContractCommand;
using SolitaireEngine::DealPool;
using SolitaireEngine::DealRecord;
using SolitaireEngine::DealTable;
using SolitaireEngine::SolutionReplay;
using SolitaireEngine::Search::RecycleAnnotation;
using SolitaireEngine::Search::RecycleRecord;

// Each Vegas limit needs at least this many deals in each table.
constexpr int kEnoughDeals = 300;

// One parameter set for the whole suite. The numbers in sample are record numbers of the table,
// not positions in the companion, and each must occur in both files: the re-solving test looks
// them up in the notes and then in the records.
struct ShippedCase {
    const char* table;
    const char* companion;
    bool isOneCardSet;
    std::vector<int> sample; ///< records re-solved: quick answers, one of each kind
};

// Binary mode keeps the carriage returns as stored. A file that cannot be opened gives an empty
// string rather than an error, so callers must check for that themselves, as SetUp does for the
// companion.
std::string ReadAsset(const std::string& name) {
    std::ifstream in(std::string(SOLITAIRE_SOURCE_DIR) + "/assets/deals/" + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Counts how often a line turns the deck over, the measure the limits 0 and 2 are stated in.
int Recycles(const std::vector<ContractCommand>& line) {
    int count = 0;
    for (const ContractCommand& action : line)
        count += action.Action() == ContractCommand::State::ReverseDeck ? 1 : 0;
    return count;
}

// The records and annotations of one shipped table, read once for all its tests.
struct Shipped {
    std::string tableText;
    std::string companionText;
    std::map<int, DealRecord> records;
    std::vector<RecycleRecord> notes;
    std::vector<std::string> log; ///< what reading the companion logged
};

// The cache is keyed by the table name alone, so two cases with the same table would share the
// companion read first. The returned reference stays valid for the whole run, because the map is
// static and adding to a std::map does not move its entries.
const Shipped& ShippedOf(const ShippedCase& c) {
    static std::map<std::string, Shipped> read;
    auto [place, fresh] = read.try_emplace(c.table);
    Shipped& shipped = place->second;
    if (fresh) {
        shipped.tableText = ReadAsset(c.table);
        shipped.companionText = ReadAsset(c.companion);
        // Stored under the record's own number, so a gap left by a skipped record does not shift
        // the ones after it.
        for (DealRecord& record : DealTable::Read(shipped.tableText))
            shipped.records[record.index] = std::move(record);
        shipped.notes = RecycleAnnotation::Read(
            shipped.companionText, [&](const std::string& line) { shipped.log.push_back(line); });
    }
    return shipped;
}

class ShippedCompanionTest : public ::testing::TestWithParam<ShippedCase> {
protected:
    void SetUp() override {
        const Shipped& shipped = ShippedOf(GetParam());
        ASSERT_FALSE(shipped.companionText.empty()) << GetParam().companion;
        // The message after the check is evaluated only when the check fails, so front() is never
        // called on an empty log.
        EXPECT_TRUE(shipped.log.empty()) << shipped.log.front();
    }

    // These initialisers run before SetUp, so constructing the fixture for the first test of a
    // table is what reads its files. Both references point into the static cache.
    const std::map<int, DealRecord>& records = ShippedOf(GetParam()).records;
    const std::vector<RecycleRecord>& notes = ShippedOf(GetParam()).notes;
};

TEST_P(ShippedCompanionTest, EachVegasLimitHasEnoughDealsAndNoneIsDropped) {
    const ShippedCase& c = GetParam();
    std::vector<std::string> log;
    DealPool pool(ShippedOf(c).tableText, ShippedOf(c).companionText, c.isOneCardSet,
                  [&](const std::string& line) { log.push_back(line); });
    // Records are otherwise checked only when first drawn. Checking them all here brings every
    // complaint into the log and settles the counts before they are compared.
    pool.CheckAll();
    EXPECT_TRUE(log.empty()) << log.front();
    EXPECT_GE(pool.Count(0), kEnoughDeals);
    EXPECT_GE(pool.Count(2), kEnoughDeals);
    EXPECT_EQ(pool.Count(DealPool::kNoLimit), static_cast<int>(records.size()));
    EXPECT_EQ(notes.size(), records.size()) << "every record is annotated";
}

TEST_P(ShippedCompanionTest, EveryLineKeptForALimitReplaysToAWinWithinIt) {
    const ShippedCase& c = GetParam();
    for (const RecycleRecord& note : notes) {
        // The larger of the two limits also lets through the records won with no recycle, so one
        // pass covers both.
        if (!note.WinnableWithin(2))
            continue;
        ASSERT_TRUE(records.count(note.index)) << "record " << note.index;
        const DealRecord& record = records.at(note.index);
        // An empty line in a note means that the table's own solution already serves as the line
        // for the limit.
        const std::vector<ContractCommand> line =
            note.line.empty() ? record.solution
                              : SolitaireEngine::Search::ToContractCommands(note.line);
        const auto replay = SolutionReplay::Replay(record.deck, line, c.isOneCardSet);
        EXPECT_TRUE(replay.won) << "record " << note.index << " action " << replay.action << ": "
                                << replay.reason;
        // The bound is the record's own claim, not the limit: a note with fewest 0 fails here if
        // its line turns the deck over once, although the filter above admits up to 2.
        EXPECT_LE(Recycles(line), note.fewest) << "record " << note.index;
    }
}

TEST_P(ShippedCompanionTest, TheAnnotationAgreesWithAFreshSolve) {
    const ShippedCase& c = GetParam();
    // The budget the companions were made with (dealannotate --nodes 4000000, 32 MB table);
    // the node budget makes the answers the same on any machine, the time never runs out.
    SolitaireEngine::Search::SearchBudget budget;
    budget.nodes = 4'000'000;
    budget.seconds = 3600;
    budget.tableBytes = std::size_t{32} << 20;
    SolitaireEngine::Search::RecordAnnotator annotator(c.isOneCardSet ? 1 : 3, budget);
    for (int index : c.sample) {
        const RecycleRecord* note = nullptr;
        // Notes may be in any order, so the record is searched for by number. If a number occurred
        // twice, the last note would be the one compared.
        for (const RecycleRecord& n : notes)
            note = n.index == index ? &n : note;
        // This must stop the test, since the pointer is dereferenced below.
        ASSERT_NE(note, nullptr) << "record " << index;
        const DealRecord& record = records.at(index);
        const RecycleRecord fresh = annotator.Annotate(
            index, SolitaireEngine::Search::CardIds(record.deck), Recycles(record.solution));
        EXPECT_EQ(fresh.fewest, note->fewest) << "record " << index;
        EXPECT_EQ(fresh.proven, note->proven) << "record " << index;
    }
}

// The name suffix comes from the draw mode alone, so a further table with the same mode would need
// another suffix to keep the test names unique.
INSTANTIATE_TEST_SUITE_P(
    Tables, ShippedCompanionTest,
    ::testing::Values(
        ShippedCase{"one_card.txt", "one_card.recycles.txt", true, {28, 17, 370, 814}},
        ShippedCase{"three_cards.txt", "three_cards.recycles.txt", false, {3, 1}}),
    [](const auto& info) {
        return std::string(info.param.isOneCardSet ? "OneCard" : "ThreeCards");
    });

} // namespace
