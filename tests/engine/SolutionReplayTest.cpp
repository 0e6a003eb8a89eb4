// The line checker used by the tests and the deal tool: it must catch every way a line can go
// wrong, not only accept good lines.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Solitaire.h"
#include "engine/SolutionReplay.h"

namespace {

using SolitaireEngine::ContractCommand;
using SolitaireEngine::Solitaire;
using SolitaireEngine::SolutionReplay;
using SolitaireEngine::Utility::Utils;
using Line = std::vector<ContractCommand>;
using State = ContractCommand::State;

// Starts from solved deals whose lines are known to win, damages one action or a few in a copy,
// and expects the replay to refuse the result for the matching reason. Each fault case supplies
// the damage as a function and a piece of the expected message. A last test builds its deals by
// hand, for targets that fit by rank and colour but lie in the deck.
struct Game {
    std::vector<SolitaireEngine::Model::Card> deck;
    Line line;
    bool isOneCardSet;
};

const Game& Winning(bool isOneCardSet) {
    // Both deals are solved on the first call, whichever one is asked for, and then reused by the
    // fault cases.
    static const Game one = [] {
        Solitaire game(true, true, Utils(21));
        return Game{game.GetStartingCards(), game.GetSolution(), true};
    }();
    static const Game three = [] {
        Solitaire game(true, false, Utils(22));
        return Game{game.GetStartingCards(), game.GetSolution(), false};
    }();
    return isOneCardSet ? one : three;
}

std::size_t FirstOf(const Line& line, State state) {
    // Gives line.size() when the state does not occur. The fault cases use the result as an index,
    // so the solved line must contain the state they look for.
    return static_cast<std::size_t>(
        std::find_if(line.begin(), line.end(),
                     [&](const ContractCommand& c) { return c.Action() == state; }) -
        line.begin());
}

struct FaultCase {
    const char* name;
    bool isOneCardSet;
    // Takes the line by value, so a fault case edits its own copy and the shared winning line
    // stays whole for the next one.
    Line (*spoil)(Line);
    const char* reason;
};

class ReplayFaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(ReplayFaultTest, IsReported) {
    const FaultCase& c = GetParam();
    const Game& game = Winning(c.isOneCardSet);
    // The undamaged line must win first; otherwise a later failure would not show that the damage
    // was noticed.
    ASSERT_TRUE(SolutionReplay::Replay(game.deck, game.line, c.isOneCardSet).won);
    auto result = SolutionReplay::Replay(game.deck, c.spoil(game.line), c.isOneCardSet);
    EXPECT_FALSE(result.won);
    EXPECT_NE(result.reason.find(c.reason), std::string::npos) << result.reason;
}

INSTANTIATE_TEST_SUITE_P(
    Faults, ReplayFaultTest,
    ::testing::Values(
        FaultCase{"LastActionMissing", true,
                  [](Line l) {
                      l.pop_back();
                      return l;
                  },
                  "ends before every card"},
        FaultCase{"TurnLeftOut", true,
                  [](Line l) {
                      // A turn stands just before the move that uncovers the card, so without it
                      // that move would expose a card still face down.
                      l.erase(l.begin() + FirstOf(l, State::TurnCard));
                      return l;
                  },
                  "not turned up first"},
        FaultCase{"TurnNotFollowedByItsMove", true,
                  [](Line l) {
                      auto i = FirstOf(l, State::TurnCard);
                      // The copy gives turn, turn, move: the first turn is now followed by another
                      // turn.
                      l.insert(l.begin() + i, l[i]);
                      return l;
                  },
                  "not followed by the move"},
        FaultCase{"TurnOfAFaceUpCard", true,
                  [](Line l) {
                      auto i = FirstOf(l, State::TurnCard);
                      // Position i + 2 is just past the turn and its move, when the card is
                      // already face up.
                      l.insert(l.begin() + i + 2, l[i]);
                      return l;
                  },
                  "not a face-down tableau card"},
        FaultCase{"DrawOfThreeInOneCardDraw", true,
                  [](Line l) {
                      l[FirstOf(l, State::ShiftDeckOnece)] = ContractCommand(State::ShiftDeckThird);
                      return l;
                  },
                  "a draw of 3"},
        FaultCase{"DrawOfOneInThreeCardDraw", false,
                  [](Line l) {
                      // The expected text stops before the stock size, which depends on the deal.
                      l[FirstOf(l, State::ShiftDeckThird)] = ContractCommand(State::ShiftDeckOnece);
                      return l;
                  },
                  "a draw of 1 from a stock of"},
        FaultCase{"TurnOverTooEarly", true,
                  [](Line l) {
                      // Before the first draw the stock has not been used up, so turning it over
                      // is refused.
                      l.insert(l.begin() + FirstOf(l, State::ShiftDeckOnece),
                               ContractCommand(State::ReverseDeck));
                      return l;
                  },
                  "still holds cards"},
        FaultCase{"MoveOntoTheDeck", true,
                  [](Line l) {
                      auto i = FirstOf(l, State::Move);
                      l[i] = ContractCommand(State::Move, l[i].IdFrom(), -100);
                      return l;
                  },
                  "the target is not a pile top"},
        FaultCase{"MoveAgainstTheRules", true,
                  [](Line l) {
                      // The first move's card goes to a foundation of another suit.
                      auto i = FirstOf(l, State::Move);
                      // Ids run 13 to a suit, with spades as suit 3. A spade such as 47 gives 46 /
                      // 13 = 3 and is sent to -103, the clubs foundation; other suits go to -104,
                      // the spades one.
                      int suit = (l[i].IdFrom() - 1) / 13;
                      l[i] = ContractCommand(State::Move, l[i].IdFrom(), suit == 3 ? -103 : -104);
                      return l;
                  },
                  "the rules do not allow"},
        FaultCase{"MoveOfAFaceDownCard", true,
                  [](Line l) {
                      auto i = FirstOf(l, State::TurnCard);
                      // The move is rewritten to take the card that was to be turned, and only
                      // then is the turn erased, because the new move reads its id from l[i].
                      l[i + 1] = ContractCommand(State::Move, l[i].IdFrom(), l[i + 1].IdTo());
                      l.erase(l.begin() + i);
                      return l;
                  },
                  "not a face-up card"}),
    [](const auto& info) { return std::string(info.param.name); });

// A deal whose pile 1 is the 8 of spades and whose deck holds the 9 of hearts at deckIndex.
std::vector<SolitaireEngine::Model::Card> EightOfSpadesFirst(int deckIndex) {
    // An id is suit * 13 + rank, so the 8 of spades is 47 and the 9 of hearts, in suit 0, is just
    // 9.
    const int eight = 3 * 13 + 8;
    const int nine = 9;
    std::vector<int> ids = {eight};
    for (int id = 1; id <= 52; ++id) {
        if (id != eight && id != nine) {
            ids.push_back(id);
        }
    }
    // The first 28 cards go to the tableau, so the deck starts at position 28. The list holds 51
    // ids here, and deckIndex 23 puts the nine at the very end.
    ids.insert(ids.begin() + 28 + deckIndex, nine);
    std::vector<SolitaireEngine::Model::Card> deck;
    for (int id : ids) {
        // Rank and suit are worked back from the id: 47 gives 46 % 13 + 1 = 8 and 46 / 13 = 3.
        deck.emplace_back(id, (id - 1) % 13 + 1, (id - 1) / 13);
    }
    return deck;
}

TEST(SolutionReplayTest, NoCardIsEverDroppedIntoTheStockOrTheWaste) {
    // The 8 of spades fits the 9 of hearts by rank and colour, but a deck card is no target.
    struct Case {
        const char* name;
        int deckIndex;
        Line line;
    };
    const int eight = 3 * 13 + 8;
    const Case cases[] = {
        {"onto the waste top",
         0,
         {ContractCommand(State::ShiftDeckOnece), {State::Move, eight, 9}}},
        {"onto the stock", 23, {{State::Move, eight, 9}}},
    };
    for (const Case& c : cases) {
        auto result = SolutionReplay::Replay(EightOfSpadesFirst(c.deckIndex), c.line, true);
        // The last action must be the one refused: index 1 for the waste case, so its draw has to
        // pass, and index 0 for the stock case.
        EXPECT_EQ(result.action, static_cast<int>(c.line.size()) - 1) << c.name;
        EXPECT_NE(result.reason.find("the target is not a pile top"), std::string::npos)
            << c.name << ": " << result.reason;
    }
}

} // namespace
