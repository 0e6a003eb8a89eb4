// The search solver against an exhaustive search of every legal move on small random
// positions: its pruning, forced moves and move macros must never lose a win (a position
// it calls lost must be lost) nor find one that is not there.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "engine/search/BruteForce.h"
#include "engine/search/DealSolver.h"
#include "engine/search/EngineReplay.h"

namespace {

using namespace SolitaireEngine::Search;

// A position with a few cards of each suit still in play (the rest home), spread over the
// tableau (some face down, tops face up, now and then a built run) and the deck.
SearchPosition RandomSmallPosition(std::mt19937& random) {
    constexpr int kMaxInPlay = 11;
    auto uniform = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    SearchPosition position;
    std::vector<int> inPlay;
    int left = 0;
    for (int suit = 0; suit < kSuitCount; ++suit) {
        // Mostly red cards in play: they cannot build on one another, so piles get stuck.
        position.foundation[suit] = IsRedSuit(suit) ? uniform(3, 12) : uniform(9, 13);
        left += 13 - position.foundation[suit];
    }
    // Few enough cards for the exhaustive search.
    while (left > kMaxInPlay) {
        const int suit = uniform(0, kSuitCount - 1);
        if (position.foundation[suit] < 13) {
            ++position.foundation[suit];
            --left;
        }
    }
    for (int suit = 0; suit < kSuitCount; ++suit) {
        for (int rank = position.foundation[suit] + 1; rank <= 13; ++rank) {
            inPlay.push_back(CardIdOf(suit, rank));
        }
    }
    std::shuffle(inPlay.begin(), inPlay.end(), random);
    const int deckSize = uniform(0, std::min<int>(5, static_cast<int>(inPlay.size())));
    position.deck.assign(inPlay.begin(), inPlay.begin() + deckSize);
    // A few tall piles: cards lie face down under one another and can get stuck.
    const int used = uniform(2, kPileCount);
    for (std::size_t i = static_cast<std::size_t>(deckSize); i < inPlay.size(); ++i) {
        position.tableau[static_cast<std::size_t>(uniform(0, used - 1))].push_back(inPlay[i]);
    }
    for (int pile = 0; pile < kPileCount; ++pile) {
        auto& cards = position.tableau[pile];
        if (cards.empty()) {
            continue;
        }
        // Face up from the top down as far as the cards happen to build a run.
        int down = static_cast<int>(cards.size()) - 1;
        while (down > 0 && CanStack(cards[down], cards[down - 1]) && uniform(0, 1)) {
            --down;
        }
        position.faceDown[pile] = down;
    }
    return position;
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
