// The search solver against an exhaustive search of every legal move on small random
// positions: its pruning, forced moves and move macros must never lose a win (a position
// it calls lost must be lost) nor find one that is not there.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "engine/search/BruteForce.h"
#include "engine/search/DealSolver.h"
#include "engine/search/EngineReplay.h"
#include "engine/search/SmallPositions.h"

namespace {

using namespace SolitaireEngine::Search;
using SearchTest::RandomSmallPosition;

TEST(BruteForceCheckTest, SolverAgreesWithEveryMoveTriedOnSmallPositions) {
    std::mt19937 random(20261223);
    int compared = 0;
    int won = 0;
    for (int round = 0; round < 120; ++round) {
        const SearchPosition position = RandomSmallPosition(random);
        for (int drawCount : {1, 3}) {
            for (int limit : {0, 2, SearchRules::kUnlimited}) {
                SearchRules rules;
                rules.drawCount = drawCount;
                rules.recycleLimit = limit;
                SearchTest::BruteForce brute(rules, 40000);
                const bool truth = brute.Winnable(position);
                if (!brute.Decided() && !truth) {
                    continue;
                }
                SearchBudget budget;
                budget.seconds = 60;
                budget.tableBytes = std::size_t{1} << 20;
                const SearchResult result = DealSolver(rules, budget).Solve(position);
                SCOPED_TRACE(::testing::Message()
                             << "round " << round << " draw " << drawCount << " limit " << limit);
                ASSERT_NE(result.verdict, Verdict::Undecided);
                EXPECT_EQ(result.verdict == Verdict::Winnable, truth);
                if (result.verdict == Verdict::Winnable) {
                    EXPECT_EQ(
                        SearchTest::ReplayPosition(position, drawCount, limit, result.line).error,
                        "");
                }
                ++compared;
                won += truth ? 1 : 0;
            }
        }
    }
    // Lost positions are the rarer answer; the comparison must hold enough of them.
    EXPECT_GE(compared - won, 6);
    EXPECT_GE(won, compared / 2);
}

} // namespace
