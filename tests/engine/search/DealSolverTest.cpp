// Known answers of hand-made positions, and lines that replay to a win within their limit.

#include <gtest/gtest.h>

#include "engine/search/DealShuffle.h"
#include "engine/search/DealSolver.h"
#include "engine/search/EngineReplay.h"
#include "engine/search/KnownDeals.h"

namespace {

using namespace SolitaireEngine::Search;
using SearchTest::PositionOf;
using SearchTest::ReplayDeal;
using SearchTest::ReplayPosition;

constexpr int kUnlimited = SearchRules::kUnlimited;

SearchResult SolveWith(const SearchPosition& position, int drawCount, int recycleLimit,
                       double seconds = 5.0) {
    SearchRules rules;
    rules.drawCount = drawCount;
    rules.recycleLimit = recycleLimit;
    SearchBudget budget;
    budget.seconds = seconds;
    budget.tableBytes = std::size_t{8} << 20;
    DealSolver solver(rules, budget);
    return solver.Solve(position);
}

// Every black card and every diamond is home under its king, so no card can leave a
// foundation (a king needs an empty pile, and none can appear before the hearts move).
// Six piles each hold one heart; the seventh holds the high hearts.
const std::vector<std::string> kHeartPiles = {"4H", "5H", "6H", "7H", "8H", "9H", "KH QH JH | TH"};

// The five of hearts lies on the four of hearts and on both black sixes, face down: it can
// neither go home nor move onto the tableau, so none of the three is ever turned up.
const std::vector<std::string> kBuriedFivePiles = {"4H 6C 6S | 5H", "KH", "QH", "JH", "TH", "9H",
                                                   "8H 7H | 6H"};
const char* const kBuriedFiveDeck = "7C 8C 9C TC JC QC KC 7S 8S 9S TS JS QS KS";

struct KnownAnswer {
    const char* name;
    std::vector<std::string> piles;
    const char* deck;
    int drawCount;
    int recycleLimit;
    Verdict verdict;
    int recycles; // recycles the line needs, when winnable
};

class KnownAnswerTest : public ::testing::TestWithParam<KnownAnswer> {};

TEST_P(KnownAnswerTest, SolverFindsTheKnownAnswer) {
    const KnownAnswer& c = GetParam();
    const SearchPosition position = PositionOf(c.piles, c.deck);
    const SearchResult result = SolveWith(position, c.drawCount, c.recycleLimit);
    ASSERT_EQ(result.verdict, c.verdict);
    if (c.verdict == Verdict::Winnable) {
        EXPECT_EQ(result.recycles, c.recycles);
        const auto report = ReplayPosition(position, c.drawCount, c.recycleLimit, result.line);
        EXPECT_EQ(report.error, "");
        EXPECT_EQ(report.recycles, result.recycles);
    } else {
        EXPECT_TRUE(result.line.empty());
    }
}

// Deck "2H 3H AH": after the ace goes home the three covers the two on the waste, and
// nothing on the table can take the three. Drawing one at a time, a recycle brings the two
// up first; drawing three at a time, the two and three come back as one group, three on top.
// Deck "QS JS 2H KS 3H AH" drawn three at a time: the first pass shows the two (too early)
// and the ace; once the ace is gone, the pass after a recycle shows the two, then the three.
INSTANTIATE_TEST_SUITE_P(
    HandMade, KnownAnswerTest,
    ::testing::Values(
        KnownAnswer{"WonOnlyWithRecycle", kHeartPiles, "2H 3H AH", 1, 2, Verdict::Winnable, 1},
        KnownAnswer{"SameDealUnlimited", kHeartPiles, "2H 3H AH", 1, kUnlimited, Verdict::Winnable,
                    1},
        KnownAnswer{"LostWithNoRecycle", kHeartPiles, "2H 3H AH", 1, 0, Verdict::Unwinnable, 0},
        KnownAnswer{"ThreeCardGroupsNeverChange", kHeartPiles, "2H 3H AH", 3, kUnlimited,
                    Verdict::Unwinnable, 0},
        KnownAnswer{"ThreeCardWonInOnePass", kHeartPiles, "3H 2H AH", 3, 0, Verdict::Winnable, 0},
        KnownAnswer{"ThreeCardLostWithNoRecycle", kHeartPiles, "QS JS 2H KS 3H AH", 3, 0,
                    Verdict::Unwinnable, 0},
        KnownAnswer{"ThreeCardRecycleShiftsGroups", kHeartPiles, "QS JS 2H KS 3H AH", 3, 2,
                    Verdict::Winnable, 1},
        KnownAnswer{"AceBuriedUnderItsOwnSuit",
                    {"4H", "5H", "6H", "7H", "8H", "9H", "KH AH JH | TH"},
                    "2H 3H QH",
                    1,
                    kUnlimited,
                    Verdict::Unwinnable,
                    0},
        KnownAnswer{"FiveOnBothItsHostsAndTheFour", kBuriedFivePiles, kBuriedFiveDeck, 1,
                    kUnlimited, Verdict::Unwinnable, 0},
        KnownAnswer{"FiveOnBothItsHostsAndTheFourDrawThree", kBuriedFivePiles, kBuriedFiveDeck, 3,
                    kUnlimited, Verdict::Unwinnable, 0},
        KnownAnswer{"BuriedAceDrawThree",
                    {"4H", "5H", "6H", "7H", "8H", "9H", "KH AH JH | TH"},
                    "2H 3H QH",
                    3,
                    kUnlimited,
                    Verdict::Unwinnable,
                    0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DealSolverTest, FullDealsWithKnownAnswers) {
    for (int drawCount : {1, 3}) {
        SCOPED_TRACE(drawCount);
        const auto sortedDeal = SearchTest::SortedDeal();
        const SearchResult won = SolveWith(SearchPosition::FromDeal(sortedDeal), drawCount, 0);
        ASSERT_EQ(won.verdict, Verdict::Winnable);
        EXPECT_EQ(won.recycles, 0);
        EXPECT_EQ(ReplayDeal(sortedDeal, drawCount, 0, won.line).error, "");

        const auto stuck = SearchPosition::FromDeal(SearchTest::StuckDeal());
        EXPECT_EQ(SolveWith(stuck, drawCount, kUnlimited).verdict, Verdict::Unwinnable);
    }
}

// A node budget small enough that the first runs stop part way: whatever the later runs
// inherit from them in the table, a winnable deal is never reported lost, and a line found
// after a stopped run still replays to a win. The deals are ones the first move order only
// wins after some tens of thousands of positions.
TEST(DealSolverTest, StoppedRunsNeverTurnAWinIntoAProof) {
    struct Case {
        int drawCount;
        int recycleLimit;
        std::uint64_t seed;
    };
    for (const Case& c : {Case{1, kUnlimited, 19}, Case{1, kUnlimited, 26}, Case{3, kUnlimited, 8},
                          Case{3, kUnlimited, 24}, Case{1, 0, 9}, Case{3, 2, 21}}) {
        SCOPED_TRACE(::testing::Message() << "draw " << c.drawCount << " limit " << c.recycleLimit
                                          << " seed " << c.seed);
        const std::vector<int> deal = ShuffledDeal(c.seed);
        SearchRules rules;
        rules.drawCount = c.drawCount;
        rules.recycleLimit = c.recycleLimit;
        SearchBudget budget;
        budget.seconds = 60.0;
        budget.tableBytes = std::size_t{8} << 20;
        const SearchResult free = DealSolver(rules, budget).SolveDeal(deal);
        ASSERT_EQ(free.verdict, Verdict::Winnable);
        for (const std::uint64_t factor : {1, 3, 10}) {
            budget.nodes = free.nodes * factor; // the first runs get a few hundredths of it
            const SearchResult tight = DealSolver(rules, budget).SolveDeal(deal);
            EXPECT_NE(tight.verdict, Verdict::Unwinnable) << factor;
            if (tight.verdict == Verdict::Winnable) {
                EXPECT_EQ(ReplayDeal(deal, c.drawCount, c.recycleLimit, tight.line).error, "");
            }
        }
    }
}

TEST(DealSolverTest, ImpossibleDealsAreRejected) {
    SearchRules rules;
    DealSolver solver(rules, SearchBudget{});
    std::vector<int> shortDeal = ShuffledDeal(1);
    shortDeal.pop_back();
    EXPECT_THROW(solver.SolveDeal(shortDeal), std::invalid_argument);
    std::vector<int> twice = ShuffledDeal(1);
    twice[0] = twice[1];
    EXPECT_THROW(solver.SolveDeal(twice), std::invalid_argument);
    std::vector<int> outOfRange = ShuffledDeal(1);
    outOfRange[5] = 53;
    EXPECT_THROW(solver.SolveDeal(outOfRange), std::invalid_argument);
}

TEST(DealSolverTest, ExhaustedTimeBudgetLeavesTheDealUndecided) {
    SearchRules rules;
    SearchBudget budget;
    budget.seconds = 0.0;
    DealSolver solver(rules, budget);
    // With no time at all the search stops at its first check, before any verdict.
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        const SearchResult result = solver.SolveDeal(ShuffledDeal(seed));
        if (result.verdict == Verdict::Undecided) {
            EXPECT_EQ(result.stop, StopReason::Time);
            EXPECT_TRUE(result.line.empty());
            return;
        }
    }
    ADD_FAILURE() << "no deal needed more than a handful of positions";
}

// With a node budget the answer does not depend on the clock: two solvers give the same
// verdict and line, whatever else the machine is doing.
TEST(DealSolverTest, NodeBudgetGivesTheSameAnswerEveryTime) {
    SearchRules rules;
    rules.drawCount = 3;
    SearchBudget budget;
    budget.seconds = 60.0;
    budget.nodes = 20000;
    budget.tableBytes = std::size_t{4} << 20;
    DealSolver first(rules, budget);
    DealSolver second(rules, budget);
    int stopped = 0;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        const SearchResult a = first.SolveDeal(ShuffledDeal(seed));
        const SearchResult b = second.SolveDeal(ShuffledDeal(seed));
        EXPECT_EQ(a.verdict, b.verdict);
        EXPECT_EQ(a.line, b.line);
        EXPECT_EQ(a.nodes, b.nodes);
        EXPECT_LE(a.nodes, budget.nodes);
        stopped += a.verdict == Verdict::Undecided ? 1 : 0;
    }
    EXPECT_GT(stopped, 0) << "the budget should be small enough to stop some searches";
}

// Random deals under every rule set: each winning line replays to a win within the limit,
// and verdicts agree across limits (a deal won with fewer recycles is won with more).
TEST(DealSolverTest, RandomDealsReplayAndAgreeAcrossLimits) {
    for (int drawCount : {1, 3}) {
        for (std::uint64_t seed = 100; seed < 104; ++seed) {
            SCOPED_TRACE("draw " + std::to_string(drawCount) + " seed " + std::to_string(seed));
            const auto deal = ShuffledDeal(seed);
            const auto position = SearchPosition::FromDeal(deal);
            Verdict previous = Verdict::Undecided;
            for (int limit : {0, 2, kUnlimited}) {
                const SearchResult result = SolveWith(position, drawCount, limit, 0.25);
                if (result.verdict == Verdict::Winnable) {
                    const auto report = ReplayDeal(deal, drawCount, limit, result.line);
                    EXPECT_EQ(report.error, "");
                    EXPECT_EQ(report.recycles, result.recycles);
                }
                if (previous == Verdict::Winnable) {
                    EXPECT_NE(result.verdict, Verdict::Unwinnable) << "limit " << limit;
                }
                if (result.verdict != Verdict::Undecided) {
                    previous = result.verdict;
                }
            }
        }
    }
}

// The replay the tests rely on must catch a broken line: tampered copies of a winning line
// (a draw dropped, a recycle dropped, a turn dropped, a limit exceeded) all fail.
TEST(DealSolverTest, ReplayRejectsTamperedLines) {
    const SearchPosition position = PositionOf(kHeartPiles, "2H 3H AH");
    const SearchResult result = SolveWith(position, 1, kUnlimited);
    ASSERT_EQ(result.verdict, Verdict::Winnable);
    ASSERT_EQ(ReplayPosition(position, 1, kUnlimited, result.line).error, "");
    auto without = [&result](LineActionKind kind) {
        std::vector<LineAction> line = result.line;
        for (auto it = line.begin(); it != line.end(); ++it) {
            if (it->kind == kind) {
                line.erase(it);
                break;
            }
        }
        return line;
    };
    EXPECT_NE(ReplayPosition(position, 1, kUnlimited, without(LineActionKind::DrawOne)).error, "");
    EXPECT_NE(ReplayPosition(position, 1, kUnlimited, without(LineActionKind::ReverseDeck)).error,
              "");
    EXPECT_NE(ReplayPosition(position, 1, kUnlimited, without(LineActionKind::TurnCard)).error, "");
    EXPECT_NE(ReplayPosition(position, 1, 0, result.line).error, "");
    EXPECT_NE(ReplayPosition(position, 3, kUnlimited, result.line).error, "");
}

} // namespace
