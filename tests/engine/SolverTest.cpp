// The solver: its lines replay to a win from the deal it hands back, tricks included, and it
// gives up where it must.

#include <gtest/gtest.h>

#include <algorithm>

#include "TableText.h"
#include "engine/SolutionReplay.h"
#include "engine/Solver.h"

namespace {

using namespace enginetest;
using SolitaireEngine::ContractCommand;
using SolitaireEngine::SolutionReplay;
using SolitaireEngine::Solver;
using SolitaireEngine::Utility::Utils;
using State = ContractCommand::State;

TEST(SolverTest, AnEmptyTableIsSolvedAtOnce) {
    Data data = TableauOnly({"", "", "", "", "", "", ""});
    Solver solver(data, true, false, Utils(1));
    EXPECT_TRUE(solver.SolveAndBuild());
    EXPECT_TRUE(solver.GetSolution().empty());
}

TEST(SolverTest, GivesUpWhenStuckWithTooSmallADeck) {
    // Nothing can move: the only cards are a face-down 2 under a 9 and the deck below.
    struct Case {
        const char* deck;
        bool isOneCardSet;
    };
    for (const Case& c : {Case{"", true}, Case{"(5D) (6D) (7D)", false}}) {
        Data data = TableauOnly({"(2C) 9H", "", "", "", "", "", ""});
        data.Holder()[0] = Conteiner(Data::DECK_PIVOT, CardsOf(c.deck));
        Solver solver(data, c.isOneCardSet, false, Utils(1));
        EXPECT_FALSE(solver.SolveAndBuild()) << c.deck;
        EXPECT_EQ(solver.TricksUsed(), 0) << c.deck;
    }
}

// Solves fresh deals until count attempts succeed; checks each line and returns what it saw.
struct Seen {
    int lines = 0;
    int withTricks = 0;
    int withTwoCardDraw = 0;
};

Seen SolveMany(bool isOneCardSet, int count) {
    Seen seen;
    Utils seeds(isOneCardSet ? 100 : 200);
    for (int attempt = 0; seen.lines < count && attempt < count * 20; ++attempt) {
        Data deal{Utils(seeds.NextSeed())};
        Solver solver(deal, isOneCardSet, false, Utils(seeds.NextSeed()));
        if (!solver.SolveAndBuild()) {
            continue;
        }
        ++seen.lines;
        const auto& line = solver.GetSolution();
        auto result =
            SolutionReplay::Replay(solver.GetData().GetStartingCards(), line, isOneCardSet);
        EXPECT_TRUE(result.won) << "action " << result.action << ": " << result.reason;
        seen.withTricks += solver.TricksUsed() > 0 ? 1 : 0;
        seen.withTwoCardDraw += std::any_of(line.begin(), line.end(), [](const ContractCommand& c) {
            return c.Action() == State::ShiftDeckTwice;
        });
        if (isOneCardSet) {
            EXPECT_TRUE(std::all_of(line.begin(), line.end(), [](const ContractCommand& c) {
                return c.Action() != State::ShiftDeckTwice && c.Action() != State::ShiftDeckThird;
            }));
        }
    }
    return seen;
}

TEST(SolverTest, OneCardLinesReplayToAWinWithAndWithoutTricks) {
    Seen seen = SolveMany(true, 60);
    EXPECT_EQ(seen.lines, 60);
    EXPECT_GT(seen.withTricks, 0);
    EXPECT_LT(seen.withTricks, seen.lines);
}

TEST(SolverTest, ThreeCardLinesReplayToAWinIncludingTwoCardDraws) {
    Seen seen = SolveMany(false, 60);
    EXPECT_EQ(seen.lines, 60);
    EXPECT_GT(seen.withTricks, 0);
    EXPECT_GT(seen.withTwoCardDraw, 0);
}

TEST(SolverTest, TheDealItHandsBackIsTheRewrittenOne) {
    Utils seeds(300);
    for (int attempt = 0; attempt < 500; ++attempt) {
        Data deal{Utils(seeds.NextSeed())};
        Solver solver(deal, true, false, Utils(seeds.NextSeed()));
        if (solver.SolveAndBuild() && solver.TricksUsed() > 0) {
            EXPECT_NE(solver.GetData().GetStartingCardsId(), deal.GetStartingCardsId());
            EXPECT_FALSE(
                SolutionReplay::Replay(deal.GetStartingCards(), solver.GetSolution(), true).won)
                << "the line should need the rewritten deal";
            return;
        }
    }
    FAIL() << "no attempt used a trick";
}

TEST(SolverTest, AutocompleteTakesOnlyMovesOntoFoundationCards) {
    // The clubs can be finished onto the foundation; the ace of spades would need the empty
    // base and the 5 of hearts a tableau card, which auto-complete never takes.
    Data finishable = MakeTable("", {"", "", "AC 2C", ""}, {"3C", "4C", "", "", "", "", ""});
    Solver finish(finishable, true, true, Utils(1));
    ASSERT_TRUE(finish.SolveAndBuild());
    EXPECT_EQ(finish.GetSolution(),
              (std::vector<ContractCommand>{{State::Move, Id("3C"), Id("2C")},
                                            {State::Move, Id("4C"), Id("3C")}}));

    Data blocked = MakeTable("", {"", "", "", ""}, {"AS", "5H", "6S", "", "", "", ""});
    Solver stuck(blocked, true, true, Utils(1));
    EXPECT_FALSE(stuck.SolveAndBuild());
    EXPECT_TRUE(stuck.GetSolution().empty());
}

} // namespace
