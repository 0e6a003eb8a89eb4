// The position table over the whole range of ranks the search uses (recycles and cursor in
// one number), and across many clears. Forgetting is tested with the line actions.

#include <gtest/gtest.h>

#include "engine/search/TranspositionTable.h"

namespace {

using SolitaireEngine::Search::TranspositionTable;

constexpr int kTop = TranspositionTable::kTopRank;

TEST(TranspositionTableTest, SeenOnlyWithNoLowerRankThanBefore) {
    struct Case {
        int first;
        int second;
        bool seen;
    };
    for (const Case c :
         {Case{0, 0, true}, Case{0, 5, true}, Case{5, 4, false}, Case{15, 16, true},
          Case{16, 15, false}, Case{71, 71, true}, Case{71, 72, true}, Case{126, 126, true},
          Case{126, 125, false}, Case{kTop, kTop, false}, Case{kTop + 40, kTop + 40, false}}) {
        SCOPED_TRACE(::testing::Message() << c.first << " then " << c.second);
        TranspositionTable table(1 << 16);
        const std::uint64_t hash = 0x9e3779b97f4a7c15ULL;
        ASSERT_FALSE(table.Enter(hash, c.first));
        EXPECT_EQ(table.Enter(hash, c.second), c.seen);
        // A position of another hash in the same slot is a position of its own.
        EXPECT_FALSE(table.Enter(hash ^ (std::uint64_t{1} << 40), c.first));
    }
}

// Clearing is a generation count kept in each entry; once it runs out the table is wiped,
// and no entry of an old generation may ever pass for a new one.
TEST(TranspositionTableTest, ManyClearsNeverBringBackOldEntries) {
    TranspositionTable table(1 << 16);
    const std::uint64_t hash = 0x0123456789abcdefULL;
    for (int i = 0; i < 1500; ++i) {
        table.Clear();
        ASSERT_FALSE(table.Enter(hash, i % 100)) << "after clear " << i;
    }
    EXPECT_EQ(table.Used(), 1u);
}

} // namespace
