// The move rules: drops, placement of a tapped card, the hint search, deck hints and the deck.

#include <gtest/gtest.h>

#include "TableText.h"
#include "engine/EngineTableReads.h"
#include "engine/Logic.h"

namespace {

using namespace enginetest;
using SolitaireEngine::ContractCommand;
using SolitaireEngine::EngineTableReads;
using SolitaireEngine::Logic;
using SolitaireEngine::Utility::Utils;
using State = ContractCommand::State;

// Describes a drop by card text. Zero can mark the unused pile id because piles have negative ids
// and cards have ids from 1 to 52; toCard is read only in that case.
struct DropCase {
    const char* name;
    const char* from;
    int to; // a pile id, or 0 to drop on `toCard`
    const char* toCard;
    bool legal;
};

class CanAttachTest : public ::testing::TestWithParam<DropCase> {
protected:
    // -105: KH; -106: QS; -107 empty; -108: 5H; -109: 6D 2S; -110: 4C; -111: (3D) 6S.
    // Foundations: -101: AD..5D, -102 empty, -103 AC, -104 empty.
    Data data = MakeTable("", {"AD 2D 3D 4D 5D", "", "AC", ""},
                          {"KH", "QS", "", "5H", "6D 2S", "4C", "(3D) 6S"});
    // Declared after data because members are initialised in declaration order and this one is
    // built from the table.
    Logic logic{data, Utils(1)};
};

TEST_P(CanAttachTest, FollowsTheDropRules) {
    const DropCase& c = GetParam();
    int to = c.to != 0 ? c.to : Id(c.toCard);
    EXPECT_EQ(logic.CanAttach(Id(c.from), to), c.legal);
}

// Several cases differ from a legal drop in one point. The 4 of clubs fits on a red 5 in the
// tableau but not on the 5 of diamonds lying on a foundation. The 6 of diamonds is the next card
// for that foundation, yet the 2 of spades on top of it blocks the move.
INSTANTIATE_TEST_SUITE_P(
    Drops, CanAttachTest,
    ::testing::Values(DropCase{"KingOnEmptyPile", "KH", -107, "", true},
                      DropCase{"QueenOnEmptyPile", "QS", -107, "", false},
                      DropCase{"KingOnEmptyFoundation", "KH", -102, "", false},
                      DropCase{"KingOnOccupiedPile", "KH", -105, "", false},
                      DropCase{"QueenOnKingOfOtherColour", "QS", 0, "KH", true},
                      DropCase{"FourClubsOnFiveHeartsOnTableau", "4C", 0, "5H", true},
                      DropCase{"FourClubsOnFiveDiamondsOnFoundation", "4C", 0, "5D", false},
                      DropCase{"SixDiamondsWithACardOnIt", "6D", 0, "5D", false},
                      DropCase{"SixSpadesOnFiveHeartsIsWrongSuit", "6S", 0, "5D", false},
                      DropCase{"TwoSpadesOnAceClubs", "2S", 0, "AC", false},
                      DropCase{"FiveHeartsOnSixSpades", "5H", 0, "6S", true}),
    [](const auto& info) { return std::string(info.param.name); });

struct AceCase {
    const char* ace;
    int foundation;
    bool legal;
};

TEST(LogicTest, AcesGoOnlyToTheFoundationOfTheirSuit) {
    // The foundations -101 to -104 belong to diamonds, hearts, clubs and spades in that order. The
    // last case has the right suit but fails because an empty foundation takes only an ace.
    const AceCase cases[] = {{"AH", -102, true}, {"AH", -101, false}, {"AD", -101, true},
                             {"AC", -103, true}, {"AS", -104, true},  {"AS", -103, false},
                             {"2H", -102, false}};
    for (const AceCase& c : cases) {
        Data data = TableauOnly({c.ace, "", "", "", "", "", ""});
        Logic logic(data, Utils(1));
        EXPECT_EQ(logic.CanAttach(Id(c.ace), c.foundation), c.legal)
            << c.ace << " " << c.foundation;
    }
}

TEST(LogicTest, FoundationDropNeedsAFreeCardOfTheSameSuitOnAFoundation) {
    Data data = MakeTable("", {"AD 2D 3D 4D 5D", "", "", ""}, {"6D", "", "", "", "", "", ""});
    Logic logic(data, Utils(1));
    EXPECT_TRUE(logic.CanAttach(Id("6D"), Id("5D")));

    // The same drop as above with one card added on top of the 6, so the refusal can only come
    // from that card.
    Data covered = MakeTable("", {"AD 2D 3D 4D 5D", "", "", ""}, {"6D 5S", "", "", "", "", "", ""});
    Logic coveredLogic(covered, Utils(1));
    EXPECT_FALSE(coveredLogic.CanAttach(Id("6D"), Id("5D"))) << "a card lies on the 6";

    // Here the 6 is free and the suit matches, but the 5 is not on a foundation. As a tableau drop
    // the move fails too, since the cards have the same colour and the 6 is the higher one.
    Data tableau = TableauOnly({"6D", "(9C) 5D", "", "", "", "", ""});
    Logic tableauLogic(tableau, Utils(1));
    EXPECT_FALSE(tableauLogic.CanAttach(Id("6D"), Id("5D"))) << "that 5 lies on a tableau pile";
}

TEST(LogicTest, GetBetterPlaceOfAKingIsAlwaysTheLeftmostEmptyPile) {
    // The king stands on -107 over a face-down card, and the empty piles are -106 and -108 to
    // -111. The call is repeated because Logic is given a random generator: a random choice among
    // the five would show within a few rounds.
    Data data = TableauOnly({"(2C) 3H", "", "(4C) KS", "", "", "", ""});
    Logic logic(data, Utils(1));
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(logic.GetBetterPlace(Id("KS")), -106);
    }
}

TEST(LogicTest, GetBetterPlacePrefersFoundations) {
    // Both cards tested have a foundation place, and the 2 of hearts could also go onto the 3 of
    // spades, so the order of preference decides where it goes.
    Data data = MakeTable("", {"", "AH", "", ""}, {"2H", "3S", "AC", "", "", "", ""});
    Logic logic(data, Utils(1));
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(logic.GetBetterPlace(Id("AC")), -103);
        EXPECT_EQ(logic.GetBetterPlace(Id("2H")), Id("AH")) << "not onto the 3 of spades";
    }
    // The 3 of spades has no red 4 to lie on and its foundation is still empty, so there is no
    // place at all. The next two calls get the same answer for an id that is not a card and for a
    // card that is not on the table.
    EXPECT_EQ(logic.GetBetterPlace(Id("3S")), Data::NULL_CARD);
    EXPECT_EQ(logic.GetBetterPlace(-105), Data::NULL_CARD);
    EXPECT_EQ(logic.GetBetterPlace(Id("9D")), Data::NULL_CARD) << "not on the table";
}

TEST(LogicTest, FindUserPlaceOffersEveryTableauTargetInRandomOrder) {
    Data data = TableauOnly({"(2C) 7S", "(2D) 7C", "6H", "", "", "", ""});
    Logic logic(data, Utils(1));
    // One flag for each card that can come first. Both must be set after 50 calls, which shows
    // that the order really varies; the fixed seed makes the outcome repeatable. The empty piles
    // are not offered, since the card is no king.
    bool firstSeen[2] = {false, false};
    for (int i = 0; i < 50; ++i) {
        auto places = logic.FindUserPlace(Id("6H"));
        ASSERT_EQ(places.size(), 2u);
        firstSeen[places[0] == Id("7S") ? 0 : 1] = true;
    }
    EXPECT_TRUE(firstSeen[0] && firstSeen[1]);
}

// The table is given as text for the deck, the four foundations (thron) and the seven tableau
// piles (community), followed by the one hint expected. As in DropCase, toCard counts only when to
// is 0.
struct HintCase {
    const char* name;
    const char* deck;
    std::array<std::string, 4> thron;
    std::array<std::string, 7> community;
    const char* from; // empty: no hint
    int to;           // pile id, or 0 for the card `toCard`
    const char* toCard;
};

class GetHintsTest : public ::testing::TestWithParam<HintCase> {};

TEST_P(GetHintsTest, FindsTheFirstHintInOrder) {
    const HintCase& c = GetParam();
    Data data = MakeTable(c.deck, c.thron, c.community);
    Logic logic(data, Utils(1));
    auto hints = logic.GetHints();
    // With no hint expected there is nothing to compare, and the code below would look up an empty
    // card name.
    if (std::string(c.from).empty()) {
        EXPECT_TRUE(hints.empty());
        return;
    }
    // The list holds a single hint even where several moves are possible, so the cases fix the
    // order of the search. The check must stop the test before hints[0] is read.
    ASSERT_EQ(hints.size(), 1u);
    int to = c.to != 0 ? c.to : Id(c.toCard);
    EXPECT_EQ(hints[0], ContractCommand(State::Move, Id(c.from), to));
}

// Most cases offer a move that must lose or be left out. In LowestFaceUpCardMovesWithItsRun the 8
// of spades could go onto the 9 of diamonds, but the hint names the 9 of hearts below it. In the
// first case the 2 of hearts could legally go up to its ace, and still no hint is given. A waste
// ace gets a hint onto a 2, but none to an empty foundation.
INSTANTIATE_TEST_SUITE_P(Hints, GetHintsTest,
                         ::testing::Values(HintCase{"OnlyANonAceToItsFoundation",
                                                    "",
                                                    {"", "AH", "", ""},
                                                    {"(5C) 2H", "", "", "", "", "", ""},
                                                    "",
                                                    0,
                                                    ""},
                                           HintCase{"WasteToFoundationBeatsEverything",
                                                    "(9S) 2H",
                                                    {"", "AH", "", ""},
                                                    {"AC", "3S", "", "", "", "", ""},
                                                    "2H",
                                                    0,
                                                    "AH"},
                                           HintCase{"TableauAceBeatsWasteToTableau",
                                                    "7H",
                                                    {"", "", "", ""},
                                                    {"AS", "8C", "", "", "", "", ""},
                                                    "AS",
                                                    -104,
                                                    ""},
                                           HintCase{"WasteOntoTableau",
                                                    "(KD) 7H",
                                                    {"", "", "", ""},
                                                    {"4S", "8C", "", "", "", "", ""},
                                                    "7H",
                                                    0,
                                                    "8C"},
                                           HintCase{"WasteAceOntoATwo",
                                                    "AH",
                                                    {"", "", "", ""},
                                                    {"2S", "", "", "", "", "", ""},
                                                    "AH",
                                                    0,
                                                    "2S"},
                                           HintCase{"LowestFaceUpCardMovesWithItsRun",
                                                    "",
                                                    {"", "", "", ""},
                                                    {"(3C) 9H 8S", "10S", "9D", "", "", "", ""},
                                                    "9H",
                                                    0,
                                                    "10S"},
                                           HintCase{"NoKingToAnEmptyPile",
                                                    "",
                                                    {"", "", "", ""},
                                                    {"(3C) KH", "", "", "", "", "", ""},
                                                    "",
                                                    0,
                                                    ""},
                                           HintCase{"NoWasteAceToAnEmptyFoundation",
                                                    "AD",
                                                    {"", "", "", ""},
                                                    {"5C", "", "", "", "", "", ""},
                                                    "",
                                                    0,
                                                    ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LogicTest, HasHintInDeckInThreeCardDrawLooksAtTheCardsThatBecomeTheWasteTop) {
    // A seven-card deck where only index k can be played (the 8 of hearts onto the 9 of
    // spades).
    const std::string other[] = {"(2C)", "(3C)", "(4C)", "(5C)", "(6C)", "(7C)", "(JD)"};
    // None of the other deck cards fits on the 9 of spades, and there is no ace or king among
    // them, so any hint found must come from the 8 of hearts.
    const std::array<std::string, 7> tableau = {"9S", "", "", "", "", "", ""};
    for (int k = 0; k < 7; ++k) {
        std::string deck;
        for (int i = 0; i < 7; ++i) {
            // Puts the 8 of hearts in place of the card at index k, so the deck has seven cards in
            // every round.
            deck += (i == k ? std::string("(8H)") : other[i]) + " ";
        }
        Data data = MakeTable(deck, {"", "", "", ""}, tableau);
        Logic logic(data, Utils(1));
        // Drawing three at a time from seven cards brings the indexes 2 and 5 to the top, and then
        // 6, as the last draw has only one card left. With one-card draw every index gets its
        // turn.
        EXPECT_EQ(logic.HasHintInDeck(false), k == 2 || k == 5 || k == 6) << "index " << k;
        EXPECT_TRUE(logic.HasHintInDeck(true)) << "index " << k;
    }
    // The shortest decks for the same rule: the third of three cards comes to the top, and a lone
    // card does so although the draw is short. As the first of three, the 8 of hearts ends up
    // under two others and gives no hint.
    Data three = MakeTable("(2C) (3C) (8H)", {"", "", "", ""}, tableau);
    EXPECT_TRUE(Logic(three, Utils(1)).HasHintInDeck(false));
    Data one = MakeTable("(8H)", {"", "", "", ""}, tableau);
    EXPECT_TRUE(Logic(one, Utils(1)).HasHintInDeck(false));
    Data none = MakeTable("(8H) (2C) (3C)", {"", "", "", ""}, tableau);
    EXPECT_FALSE(Logic(none, Utils(1)).HasHintInDeck(false));
    Data empty = MakeTable("", {"", "", "", ""}, tableau);
    EXPECT_FALSE(Logic(empty, Utils(1)).HasHintInDeck(true));
}

TEST(LogicTest, FindSolverPlaceDoesNotMoveACardThatLiesOnAFaceUpCard) {
    // Both nines could go onto the free 10 of clubs. Moving the 9 of diamonds uncovers a face-down
    // card, while moving the 9 of hearts would only uncover the 10 of spades, which is face up
    // already.
    Data data = TableauOnly({"(2C) 10S 9H", "(3C) 9D", "10C", "", "", "", ""});
    Logic logic(data, Utils(1));
    EXPECT_TRUE(logic.FindSolverPlace(Id("9H")).empty());
    EXPECT_EQ(logic.FindSolverPlace(Id("9D")), std::vector<int>{Id("10C")});
}

TEST(LogicTest, DrawingOneCardAndUndoingIt) {
    // The deck is a single list in which brackets mark face-down cards. Drawing the only card
    // leaves it in place and turns it up, and undoing the draw turns it down again.
    Data one = MakeTable("(5S)", {"", "", "", ""}, {"", "", "", "", "", "", ""});
    Logic oneLogic(one, Utils(1));
    EXPECT_EQ(oneLogic.GetNextDeckCard(), Id("5S"));
    EXPECT_EQ(one.Holder()[0].Element(), CardsOf("5S"));
    EXPECT_TRUE(oneLogic.UndoShiftDeck());
    EXPECT_EQ(one.Holder()[0].Element(), CardsOf("(5S)"));

    Data deck = MakeTable("(2C) (3C) 9D", {"", "", "", ""}, {"", "", "", "", "", "", ""});
    // A copy, not a reference, because the draw below changes the pile in the table itself.
    const auto before = deck.Holder()[0];
    Logic logic(deck, Utils(1));
    EXPECT_EQ(logic.GetNextDeckCard(), Id("2C"));
    // The draw takes the first card of the list and puts it face up at the end, so the end of the
    // list is the top of the waste.
    EXPECT_EQ(deck.Holder()[0].Element(), CardsOf("(3C) 9D 2C"));
    logic.UndoShiftDeck();
    EXPECT_EQ(deck.Holder()[0], before);

    Data empty = TableauOnly({"", "", "", "", "", "", ""});
    // Drawing from an empty deck is allowed and reports that there is no card.
    EXPECT_EQ(Logic(empty, Utils(1)).GetNextDeckCard(), Data::NULL_CARD);
}

TEST(LogicTest, TurningTheDeckOverGivesTheOrderOfDrawing) {
    Data data = MakeTable("(2C) (3C) (4C) (5C)", {"", "", "", ""}, {"", "", "", "", "", "", ""});
    Logic logic(data, Utils(1));
    // Each draw moves the front card to the back, so after four draws the list is in its first
    // order again, now face up.
    for (int i = 0; i < 4; ++i) {
        logic.GetNextDeckCard();
    }
    // Empty means that no face-down card is left to draw; the four cards are still in the deck
    // list as waste.
    EXPECT_TRUE(logic.IsDeckEmpty());
    EXPECT_TRUE(logic.IsDeckOpenedAllCards());
    logic.ReverseDeck(false);
    // Turning over only changes the faces and does not reverse the list. The 2 of clubs, drawn
    // first before, is drawn first again.
    EXPECT_EQ(data.Holder()[0].Element(), CardsOf("(2C) (3C) (4C) (5C)"));
    EXPECT_EQ(logic.DeckRestCardsCount(), 4);
    EXPECT_EQ(logic.GetLastClosedCardInDeck(), Id("5C"));
}

TEST(LogicTest, DeckCountsSplitStockAndWaste) {
    // The first two cards are the stock and the other three the waste, so the counts are 2 to draw
    // and 5 in total. With cards on both sides the deck is neither empty nor fully opened.
    Data data = MakeTable("(2C) (3C) 4C 5C 6C", {"", "", "", ""}, {"", "", "", "", "", "", ""});
    Logic logic(data, Utils(1));
    EXPECT_EQ(logic.DeckRestCardsCount(), 2);
    EXPECT_EQ(logic.DeckTotalCardsCount(), 5);
    EXPECT_FALSE(logic.IsDeckEmpty());
    EXPECT_FALSE(logic.IsDeckOpenedAllCards());
    // The last face-down card in the list is the one drawn last, not the next one, which would be
    // the 2 of clubs.
    EXPECT_EQ(logic.GetLastClosedCardInDeck(), Id("3C"));
    auto hints = logic.GetDeckCardHints();
    EXPECT_TRUE(hints.empty()) << "the 6 of clubs has no place";
}

TEST(LogicTest, ShouldOpenDownCardNamesTheItemUnderTheCard) {
    // Covers piles with and without a face-down card, and a deck with both stock and waste. The
    // method is asked only about what lies under a card, so it can return a card that is already
    // face up.
    Data data = MakeTable("(2C) 3C 4C", {"", "", "", ""}, {"(9S) 8H 7S", "KD", "", "", "", "", ""});
    Logic logic(data, Utils(1));
    EXPECT_EQ(logic.ShouldOpenDownCard(Id("KD")), Data::NULL_CARD) << "bottom card";
    EXPECT_EQ(logic.ShouldOpenDownCard(Id("8H")), Id("9S"));
    EXPECT_EQ(logic.ShouldOpenDownCard(Id("7S")), Id("8H")) << "faces do not matter";
    EXPECT_EQ(logic.ShouldOpenDownCard(Id("4C")), Id("3C")) << "the waste card under it";
    // The 2 of clubs comes before it in the deck list but belongs to the stock, so it does not
    // count as lying under the first waste card.
    EXPECT_EQ(logic.ShouldOpenDownCard(Id("3C")), Data::NULL_CARD) << "the waste base";
    EXPECT_EQ(logic.ShouldOpenDownCard(Id("QS")), Data::NULL_CARD) << "not on the table";
}

TEST(LogicTest, IsCompleteNeedsAKingOnEveryFoundation) {
    // Writes a whole suit from ace to king, each card followed by a space. The piles below must be
    // given in the foundation order diamonds, hearts, clubs, spades.
    auto suit = [](char s) {
        std::string pile;
        for (const char* r : {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"}) {
            pile += std::string(r) + s + " ";
        }
        return pile;
    };
    Data won =
        MakeTable("", {suit('D'), suit('H'), suit('C'), suit('S')}, {"", "", "", "", "", "", ""});
    EXPECT_TRUE(Logic(won, Utils(1)).IsComplete());
    // The last entry, "KS ", takes three characters with its space, so cutting them leaves the
    // spades ending at the queen.
    std::string spadesToQueen = suit('S').substr(0, suit('S').size() - 3);
    Data almost = MakeTable("", {suit('D'), suit('H'), suit('C'), spadesToQueen},
                            {"KS", "", "", "", "", "", ""});
    EXPECT_FALSE(Logic(almost, Utils(1)).IsComplete());
    // The game is not complete, but nothing is hidden any more: the deck is empty and the one
    // tableau card is face up.
    EXPECT_TRUE(Logic(almost, Utils(1)).IsCommunityHasAllOpenCard());
    // The same king face down is enough to make the answer false.
    Data hidden = TableauOnly({"(KS)", "", "", "", "", "", ""});
    EXPECT_FALSE(Logic(hidden, Utils(1)).IsCommunityHasAllOpenCard());
    // Here the tableau is fully open, and the card left in the waste alone makes the answer false.
    Data waste = MakeTable("2C", {"", "", "", ""}, {"KS", "", "", "", "", "", ""});
    EXPECT_FALSE(Logic(waste, Utils(1)).IsCommunityHasAllOpenCard());
}

TEST(EngineTableReadsTest, DeckIsReadAsAStockAndAWaste) {
    // Deck list: two face-down cards (2C drawn next), then the waste 4C, 5C (5C on top).
    Data data = MakeTable("(2C) (3C) 4C 5C", {"", "", "", ""}, {"", "", "", "", "", "", ""});
    // Presents the single deck list as two piles, the stock under the id -100 and the waste under
    // -300, each numbered from its bottom card upwards.
    EngineTableReads reads(data);
    EXPECT_EQ(reads.PileCardCount(-100), 2);
    // The stock runs against the list: with two cards, list index 0 is position 1, the top, and
    // list index 1 is position 0.
    EXPECT_EQ(reads.PileCardAt(-100, 1), Id("2C")) << "deck index 0 is the stock top";
    EXPECT_EQ(reads.PileCardAt(-100, 0), Id("3C"));
    EXPECT_EQ(reads.PileCardCount(-300), 2);
    // The waste keeps the order of the list, so its last card is the top one.
    EXPECT_EQ(reads.PileCardAt(-300, 1), Id("5C"));
    // The parent is the card directly below in the same pile, and for a bottom card it is the
    // pile's own id. That is why the 4 of clubs answers -300 and not the stock card before it in
    // the list.
    EXPECT_EQ(reads.ParentId(Id("2C")), Id("3C"));
    EXPECT_EQ(reads.ParentId(Id("3C")), -100);
    EXPECT_EQ(reads.ParentId(Id("4C")), -300);
    EXPECT_EQ(reads.ParentId(Id("5C")), Id("4C"));
    // Follows from the same order: the top cards of stock and waste have nothing on them, while
    // the 3 of clubs carries the 2. A pile id has a child as soon as the pile holds a card, so the
    // empty foundation -101 has none.
    EXPECT_FALSE(reads.HasChildCard(Id("2C")));
    EXPECT_TRUE(reads.HasChildCard(Id("3C")));
    EXPECT_FALSE(reads.HasChildCard(Id("5C")));
    EXPECT_TRUE(reads.HasChildCard(-300));
    EXPECT_FALSE(reads.HasChildCard(-101));
}

} // namespace
