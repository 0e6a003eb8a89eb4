// The engine facade: dealing a stored record, restart, the id queries and the score flags.

#include <gtest/gtest.h>

#include "TableText.h"
#include "engine/Solitaire.h"
#include "engine/SolutionReplay.h"

namespace {

using namespace enginetest;
using SolitaireEngine::ContractCommand;
using SolitaireEngine::Solitaire;
using SolitaireEngine::SolutionReplay;
using SolitaireEngine::Utility::Utils;
using State = ContractCommand::State;

// A seeded winnable deal, made once for the whole suite.
const Solitaire& Winnable() {
    // Built on the first call and then shared. It is const, so tests that play build their own
    // game from its cards and line.
    static const Solitaire game(true, true, Utils(77));
    return game;
}

TEST(SolitaireTest, WinnableDealComesWithALineThatWinsIt) {
    const Solitaire& game = Winnable();
    ASSERT_FALSE(game.GetSolution().empty());
    EXPECT_TRUE(SolutionReplay::Replay(game.GetStartingCards(), game.GetSolution(), true).won);
}

TEST(SolitaireTest, StoredRecordDealsTheListAndKeepsTheLine) {
    Solitaire game(Winnable().GetStartingCards(), Winnable().GetSolution());
    EXPECT_EQ(game.GetStartingCards(), Winnable().GetStartingCards());
    EXPECT_EQ(game.GetSolution(), Winnable().GetSolution());
}

TEST(SolitaireTest, RestartKeepsTheDealAndClearsEveryScoreFlag) {
    Solitaire game(Winnable().GetStartingCards(), Winnable().GetSolution());
    const std::vector<int> ids = game.GetStartingCardsId();
    // The copy is taken before any play, so it still shows the dealt table when Restart is
    // checked.
    const auto dealt = game.GetTable().Holder();
    int played = 0;
    for (const ContractCommand& c : game.GetSolution()) {
        // The old value is compared, so actions 0 to 59 are played and the loop stops at the 61st.
        if (played++ == 60) {
            break;
        }
        if (c.Action() == State::Move) {
            game.Move(c.IdFrom(), c.IdTo());
            // Both flags are set for each moved card, wherever it went, so that Restart has flags
            // of both kinds to clear.
            game.SetThronCardMove(c.IdFrom(), true);
            game.SetCommunityCardMove(c.IdFrom(), true);
        } else if (c.Action() == State::TurnCard) {
            game.TurnCard(c.IdFrom());
        } else if (c.Action() == State::ReverseDeck) {
            game.ReverseDeck(false);
        } else {
            game.ShiftDeck();
        }
    }
    // Without this check the comparison after Restart would also pass if play had changed nothing.
    ASSERT_NE(game.GetTable().Holder(), dealt);
    game.Restart();
    EXPECT_EQ(game.GetStartingCardsId(), ids);
    EXPECT_EQ(game.GetTable().Holder(), dealt);
    for (int id = 1; id <= 52; ++id) {
        EXPECT_FALSE(game.GetThronCardMove(id) || game.GetCommunityCardMove(id)) << id;
    }
    EXPECT_EQ(game.GetSolution(), Winnable().GetSolution());
}

TEST(SolitaireTest, IdQueries) {
    Solitaire game(Winnable().GetStartingCards(), {});
    // The arguments are the deck, four foundations and seven tableau piles, with face-down cards
    // in brackets. Base ids follow the same order: -100 for the deck, -101 to -104 for the
    // foundations, -105 to -111 for the tableau.
    game.GetTable() = MakeTable("(2D)", {"", "", "AC", ""}, {"", "", "(9S) 8H", "", "", "", ""});
    EXPECT_TRUE(game.IsIdInThronOrThronBase(-101));
    EXPECT_TRUE(game.IsIdInThronOrThronBase(Id("AC")));
    EXPECT_FALSE(game.IsIdInThronOrThronBase(-100));
    EXPECT_FALSE(game.IsIdInThronOrThronBase(Id("8H")));
    EXPECT_TRUE(game.IsIdInCommunityOrCommunityBase(-111));
    EXPECT_TRUE(game.IsIdInCommunityOrCommunityBase(Id("8H")));
    EXPECT_FALSE(game.IsIdInCommunityOrCommunityBase(Id("2D")));
    // The lowest card of a pile has the base as its parent, here the third tableau pile, -107. A
    // card above it has the card below as its parent, and KD, which is not on this table, gives
    // -1.
    EXPECT_EQ(game.GetParentID(Id("9S")), -107);
    EXPECT_EQ(game.GetParentID(Id("8H")), Id("9S"));
    EXPECT_EQ(game.GetParentID(Id("KD")), -1);
}

TEST(SolitaireTest, ScoreFlagsTravelWithTheCard) {
    Solitaire game(Winnable().GetStartingCards(), {});
    game.GetTable() = TableauOnly({"AH", "2S", "", "", "", "", ""});
    // The command layer pays only while the flag is false, then sets it.
    int paid = 0;
    auto toFoundation = [&] {
        game.Move(Id("AH"), -102);
        if (!game.GetThronCardMove(Id("AH"))) {
            ++paid;
            game.SetThronCardMove(Id("AH"), true);
        }
    };
    toFoundation();
    // Taking the ace back to the tableau must leave its flag set, so the second trip to the
    // foundation pays nothing and paid stays at 1.
    game.Move(Id("AH"), Id("2S"));
    toFoundation();
    EXPECT_EQ(paid, 1);
    EXPECT_TRUE(game.GetThronCardMove(Id("AH")));
    game.SetThronCardMove(Id("AH"), false); // undoing the first move
    EXPECT_FALSE(game.GetThronCardMove(Id("AH")));
}

TEST(SolitaireTest, CurrentSolutionFinishesByFoundationMovesOnly) {
    Solitaire game(Winnable().GetStartingCards(), {});
    game.GetTable() =
        MakeTable("",
                  {"AD 2D 3D 4D 5D 6D 7D 8D 9D 10D JD QD", "AH 2H 3H 4H 5H 6H 7H 8H 9H 10H JH QH",
                   "AC 2C 3C 4C 5C 6C 7C 8C 9C 10C JC QC", "AS 2S 3S 4S 5S 6S 7S 8S 9S 10S JS"},
                  {"KD", "KH QS", "KC", "", "", "", "KS"});
    const auto before = game.GetTable().Holder();
    auto line = game.GetCurrentSolution(true);
    // The foundations lack five cards: KD, KH, KC, QS and KS. QS has to go before KH, which it
    // covers, and before KS, which follows it in suit.
    EXPECT_EQ(line.size(), 5u);
    Data play = game.GetTable().Copy();
    for (const ContractCommand& c : line) {
        EXPECT_EQ(c.Action(), State::Move);
        // A target may be a card id, so its zone is looked up on the copy before each move. KS can
        // go onto QS only once an earlier step has put QS on the foundation.
        EXPECT_TRUE(play.IdAnalizator(c.IdTo()).isInThron) << "target " << c.IdTo();
        play.Move(c.IdFrom(), c.IdTo());
    }
    EXPECT_EQ(game.GetTable().Holder(), before) << "the current table is not changed";
}

TEST(SolitaireTest, CurrentSolutionNeverAnswersWithALineForARewrittenTable) {
    // 2C lies under 3C and 4C waits in the deck: no foundation move finishes this table. The
    // solver only gets through by swapping 4C and 2C, and that line is not this table's.
    Solitaire game(Winnable().GetStartingCards(), {});
    game.GetTable() = MakeTable("(4C)", {"", "", "AC", ""}, {"(2C) 3C", "", "", "", "", "", ""});
    EXPECT_TRUE(game.GetCurrentSolution(true).empty());
}

TEST(SolitaireTest, DebugCardsListEveryCardWithItsZone) {
    Solitaire game(Winnable().GetStartingCards(), {});
    game.GetTable() =
        MakeTable("(2D) (3D) 4D", {"", "AH", "", ""}, {"", "(9S) 8H", "", "", "", "", ""});
    auto cards = game.GetAllCards();
    // The list runs deck, foundations, tableau, and from the bottom card up within a pile: 2D, 3D,
    // 4D, AH, 9S, 8H.
    ASSERT_EQ(cards.size(), 6u);
    EXPECT_EQ(cards[1].id, Id("3D"));
    EXPECT_EQ(cards[1].zoneIndex, 0);
    EXPECT_EQ(cards[1].cardIndexInStack, 1);
    // In the deck zoneIndex separates face-down cards (0) from face-up ones (1), and the stack
    // index starts again at 0 for the second run.
    EXPECT_EQ(cards[2].zoneIndex, 1) << "face-up deck card";
    EXPECT_EQ(cards[2].cardIndexInStack, 0) << "first of its run of face-up cards";
    EXPECT_EQ(cards[3].zone, 1);
    EXPECT_EQ(cards[3].zoneIndex, 1);
    EXPECT_EQ(cards[5].zone, 2);
    EXPECT_EQ(cards[5].zoneIndex, 1);
    // In the tableau the face-down 9S is counted too, so 8H has index 1.
    EXPECT_EQ(cards[5].cardIndexInStack, 1);
    // One deck, four foundations and seven tableau piles take indexes 0 to 11, so 12 is the first
    // one out of range.
    EXPECT_THROW(Solitaire::DebugZone(12), std::out_of_range);
}

} // namespace
