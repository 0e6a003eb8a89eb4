// The search solver against an exhaustive search of every legal move on small random
// positions: its pruning, forced moves and move macros must never lose a win (a position
// it calls lost must be lost) nor find one that is not there.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "engine/search/BruteForce.h"
#include "engine/search/BuriedCards.h"
#include "engine/search/DealSolver.h"
#include "engine/search/EngineReplay.h"
#include "engine/search/SmallPositions.h"

namespace {

using namespace SolitaireEngine::Search;
using SearchTest::RandomSmallPosition;

// The solver's verdict on a position against the exhaustive answer, and its line, if any,
// through the engine's replay.
void ExpectSolverAgrees(DealSolver& solver, const SearchPosition& position,
                        const SearchRules& rules, bool truth) {
    solver.SetRules(rules);
    const SearchResult result = solver.Solve(position);
    ASSERT_NE(result.verdict, Verdict::Undecided);
    EXPECT_EQ(result.verdict == Verdict::Winnable, truth);
    if (result.verdict == Verdict::Winnable) {
        EXPECT_EQ(
            SearchTest::ReplayPosition(position, rules.drawCount, rules.recycleLimit, result.line)
                .error,
            "");
    }
}

SearchBudget CheckBudget() {
    SearchBudget budget;
    budget.seconds = 60;
    budget.tableBytes = std::size_t{1} << 20;
    return budget;
}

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
                SCOPED_TRACE(::testing::Message()
                             << "round " << round << " draw " << drawCount << " limit " << limit);
                DealSolver solver(rules, CheckBudget());
                ASSERT_NO_FATAL_FAILURE(ExpectSolverAgrees(solver, position, rules, truth));
                ++compared;
                won += truth ? 1 : 0;
            }
        }
    }
    // Lost positions are the rarer answer; the comparison must hold enough of them.
    EXPECT_GE(compared - won, 6);
    EXPECT_GE(won, compared / 2);
}

// The same with part of the deck already drawn to the waste, under the recycle limits:
// there, where the deck cursor stands and how many recycles are left decide which cards are
// still in reach, and the table takes positions with more in reach as covering the others.
// The deck's own proof of a loss (cards held down in the waste with no recycle left) must
// only ever fire on lost positions, and must fire on some.
TEST(BruteForceCheckTest, WasteAlreadyDrawnUnderRecycleLimits) {
    std::mt19937 random(20261225);
    int compared = 0;
    int won = 0;
    int provedByTheDeck = 0;
    DealSolver solver(SearchRules{}, CheckBudget()); // one table for all the searches
    for (int round = 0; round < 100; ++round) {
        const SearchPosition position = SearchTest::RandomSmallPositionWithWaste(random);
        const SearchState state = SearchState::FromPosition(position);
        for (int drawCount : {1, 3}) {
            for (int limit : {0, 2}) {
                SearchRules rules;
                rules.drawCount = drawCount;
                rules.recycleLimit = limit;
                SearchTest::BruteForce brute(rules, 15000);
                const bool truth = brute.Winnable(position);
                if (!brute.Decided() && !truth) {
                    continue;
                }
                SCOPED_TRACE(::testing::Message()
                             << "round " << round << " draw " << drawCount << " limit " << limit);
                if (limit == 0 && BuriedCards::AnyIn(state, drawCount, false)) {
                    EXPECT_FALSE(truth) << "the deck's proof fired on a winnable position";
                    provedByTheDeck += BuriedCards::AnyIn(state) ? 0 : 1;
                }
                ASSERT_NO_FATAL_FAILURE(ExpectSolverAgrees(solver, position, rules, truth));
                ++compared;
                won += truth ? 1 : 0;
            }
        }
    }
    EXPECT_GE(compared - won, 12);
    EXPECT_GE(won, compared / 4);
    EXPECT_GT(provedByTheDeck, 0) << "no position was proved lost by its deck alone";
}

} // namespace
