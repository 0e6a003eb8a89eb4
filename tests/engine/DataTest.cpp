// The table model: dealing, id lookup, unchecked moves, deck rotation, copies and restart.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "TableText.h"
#include "engine/Card.h"
#include "engine/Data.h"
#include "engine/Logic.h"

namespace {

using namespace enginetest;
using SolitaireEngine::Logic;
using SolitaireEngine::Model::IdResult;
using SolitaireEngine::Utility::Utils;

// The last three fields are derived: suit 0 is red and suit 2 is not, rank 1 is an ace and rank 13
// a king. The second card leaves out the opened argument and is closed by default.
TEST(CardTest, ToStringWritesEveryFieldWithTrueFalse) {
    EXPECT_EQ(
        Card(13, 13, 0, true).ToString(),
        "[Card: Id=13, Rank=13, Suit=0, IsOpened=True, IsRed=True, IsAce=False, IsKing=True]");
    EXPECT_EQ(
        Card(27, 1, 2).ToString(),
        "[Card: Id=27, Rank=1, Suit=2, IsOpened=False, IsRed=False, IsAce=True, IsKing=False]");
}

// The last two constructor arguments are the score flags. SetCard takes only id, rank, suit and
// face, so both flags must still be true after the identity changes.
TEST(CardTest, SetCardKeepsTheScoreFlags) {
    Card card(5, 5, 0, false, true, true);
    card.SetCard(40, 1, 3, true);
    EXPECT_EQ(card, Card(40, 1, 3, true, true, true));
}

TEST(DataTest, FreshDealHasTheKlondikeLayout) {
    Data data{Utils(7)};
    std::set<int> ids;
    for (const auto& pile : data.Holder()) {
        for (const Card& card : pile.Element()) {
            ids.insert(card.Id());
            // The id encodes the card: suit 3 with rank 1 is 3 * 13 + 1 = 40.
            EXPECT_EQ(card.Id(), card.Suit() * 13 + card.Rank());
        }
    }
    // 52 distinct ids between 1 and 52 mean that no card is missing. The pile sizes checked below,
    // 28 on the table and 24 in the deck, rule out duplicates.
    EXPECT_EQ(ids.size(), 52u);
    EXPECT_EQ(*ids.begin(), 1);
    EXPECT_EQ(*ids.rbegin(), 52);
    // The holder keeps the deck at index 0, the foundations at 1 to 4 and the piles at 5 to 11.
    // Pile k has k + 1 cards, and only its last one is open.
    for (int k = 0; k < 7; ++k) {
        const auto& pile = data.Holder()[static_cast<std::size_t>(5 + k)].Element();
        ASSERT_EQ(pile.size(), static_cast<std::size_t>(k + 1));
        for (std::size_t j = 0; j < pile.size(); ++j) {
            EXPECT_EQ(pile[j].IsOpened(), j + 1 == pile.size()) << "pile " << k << " card " << j;
        }
    }
    const auto& deck = data.Holder()[0].Element();
    EXPECT_EQ(deck.size(), 24u);
    EXPECT_TRUE(std::none_of(deck.begin(), deck.end(), [](const Card& c) { return c.IsOpened(); }));
    for (int h = 1; h <= 4; ++h) {
        EXPECT_EQ(data.GetCountElementsInHolder(h), 0);
    }
}

TEST(DataTest, SeededDealsRepeatAndDiffer) {
    EXPECT_EQ(Data(Utils(3)).GetStartingCardsId(), Data(Utils(3)).GetStartingCardsId());
    EXPECT_NE(Data(Utils(3)).GetStartingCardsId(), Data(Utils(4)).GetStartingCardsId());
}

// The starting list holds the cards in dealing order, so building a table from it must reproduce
// every pile, including which cards are open.
TEST(DataTest, DealingTheStartingCardsGivesTheSameTable) {
    Data dealt{Utils(11)};
    std::vector<Card> cards = dealt.GetStartingCards();
    Data again(cards);
    EXPECT_EQ(again.Holder(), dealt.Holder());
    EXPECT_EQ(again.GetStartingCards(), cards);
}

struct LookupCase {
    const char* name;
    int id;
    bool isFind, isBase, isInThronBase, isInCommunityBase, isCard, isInDeck, isInThron,
        isInCommunity;
    // Index of the holder and position inside it, counted from the bottom. A base has a container
    // but no position; an id that is not found has -1 for both.
    int conteinerIndex, elementIndex;
    // A card alone in its holder is both first and last.
    bool isFirst, isLast;
    // Id of the card directly beneath, or of the base for the bottom card: KS in holder 5 gives
    // -105. It is -1 for a base and for an id not found.
    int parentId;
};

class IdAnalizatorTest : public ::testing::TestWithParam<LookupCase> {};

TEST_P(IdAnalizatorTest, ReportsWhereTheIdLies) {
    // deck: 2C 3C; foundation -101: AD; pile -105: (KS) QH; pile -106 empty.
    Data data = MakeTable("(2C) (3C)", {"AD", "", "", ""}, {"(KS) QH", "", "", "", "", "", ""});
    const LookupCase& c = GetParam();
    IdResult r = data.IdAnalizator(c.id);
    EXPECT_EQ(r.isFind, c.isFind);
    EXPECT_EQ(r.isBase, c.isBase);
    EXPECT_EQ(r.isInThronBase, c.isInThronBase);
    EXPECT_EQ(r.isInCommunityBase, c.isInCommunityBase);
    EXPECT_EQ(r.isCard, c.isCard);
    EXPECT_EQ(r.isInDeck, c.isInDeck);
    EXPECT_EQ(r.isInThron, c.isInThron);
    EXPECT_EQ(r.isInCommunity, c.isInCommunity);
    EXPECT_EQ(r.conteinerIndex, c.conteinerIndex);
    EXPECT_EQ(r.elementIndex, c.elementIndex);
    EXPECT_EQ(r.isFirst, c.isFirst);
    EXPECT_EQ(r.isLast, c.isLast);
    EXPECT_EQ(r.parentId, c.parentId);
    // The pointer is set only when the id belongs to a card on the table. Callers must check it,
    // because bases and unknown ids leave it null.
    EXPECT_EQ(r.card != nullptr, c.isCard);
    if (r.card != nullptr) {
        EXPECT_EQ(r.card->Id(), c.id);
    }
}

// A base id is -100 minus the holder index, so -106 is holder 6. The deck would be -100 by that
// rule but is not accepted as a base, so that lookup finds nothing.
INSTANTIATE_TEST_SUITE_P(
    Ids, IdAnalizatorTest,
    ::testing::Values(LookupCase{"ThronBase", -101, true, true, true, false, false, false, false,
                                 false, 1, -1, false, false, -1},
                      LookupCase{"EmptyCommunityBase", -106, true, true, false, true, false, false,
                                 false, false, 6, -1, false, false, -1},
                      LookupCase{"DeckIdIsNotABase", -100, false, false, false, false, false, false,
                                 false, false, -1, -1, false, false, -1},
                      LookupCase{"NullId", -1, false, false, false, false, false, false, false,
                                 false, -1, -1, false, false, -1},
                      LookupCase{"CardNotOnTable", Id("5H"), false, false, false, false, false,
                                 false, false, false, -1, -1, false, false, -1},
                      LookupCase{"BottomOfPile", Id("KS"), true, false, false, false, true, false,
                                 false, true, 5, 0, true, false, -105},
                      LookupCase{"TopOfPile", Id("QH"), true, false, false, false, true, false,
                                 false, true, 5, 1, false, true, Id("KS")},
                      LookupCase{"DeckCard", Id("3C"), true, false, false, false, true, true, false,
                                 false, 0, 1, false, true, Id("2C")},
                      LookupCase{"FoundationCard", Id("AD"), true, false, false, false, true, false,
                                 true, false, 1, 0, true, true, -101}),
    [](const auto& info) { return std::string(info.param.name); });

// Everything above 8H travels with it. Move does not check the game's rules, so a red 8 may land
// on a red 10, and it does not turn over the closed 9C left behind.
TEST(DataTest, MoveCarriesTheWholeRunInOrder) {
    Data data = TableauOnly({"(9C) 8H 7S 6D", "10D", "", "", "", "", ""});
    ASSERT_TRUE(data.Move(Id("8H"), Id("10D")));
    EXPECT_EQ(data.Holder()[5].Element(), CardsOf("(9C)"));
    EXPECT_EQ(data.Holder()[6].Element(), CardsOf("10D 8H 7S 6D"));
}

TEST(DataTest, MoveRefusesWhatItCannotDo) {
    Data data = TableauOnly({"(9C) 8H", "10D", "", "", "", "", ""});
    const Data::HolderArray before = data.Holder();
    // Refused in turn: a card onto itself, the deck as target, a base as source, and a card that
    // is not on the table.
    EXPECT_FALSE(data.Move(Id("8H"), Id("8H")));
    EXPECT_FALSE(data.Move(Id("8H"), -100));
    EXPECT_FALSE(data.Move(-105, Id("10D")));
    EXPECT_FALSE(data.Move(Id("5S"), Id("10D")));
    // The run starting at 9C includes 8H, so the target would be moving along with the cards it
    // should receive.
    EXPECT_FALSE(data.Move(Id("9C"), Id("8H"))) << "a target in the source pile would tear it";
    EXPECT_EQ(data.Holder(), before);
}

TEST(DataTest, MoveOntoAnEmptyFoundationMakesItsOnlyCard) {
    Data data = TableauOnly({"(9C) AH", "", "", "", "", "", ""});
    // An empty holder has no card to name as target, so its base id stands in: -102 is holder 2.
    ASSERT_TRUE(data.Move(Id("AH"), -102));
    EXPECT_EQ(data.Holder()[2].Element(), CardsOf("AH"));
}

TEST(DataTest, MoveKeepsTheScoreFlags) {
    Data data = TableauOnly({"AH", "", "", "", "", "", ""});
    // The lookup returns a pointer to the card stored in the table, so the flag is set in place
    // and must then travel with the card.
    data.IdAnalizator(Id("AH")).card->SetIsPayedForCommunity(true);
    ASSERT_TRUE(data.Move(Id("AH"), -102));
    EXPECT_TRUE(data.Holder()[2].Element()[0].IsPayedForCommunity());
}

TEST(DataTest, MoveToEndAndHomeListRotateTheDeck) {
    Data one = MakeTable("(5S)", {"", "", "", ""}, {"", "", "", "", "", "", ""});
    // Rotating a single-card deck changes nothing but still reports success; false is left for a
    // card that cannot be found, as with KH below.
    EXPECT_TRUE(one.MoveToEndList(Id("5S")));
    EXPECT_EQ(one.Holder()[0].Element(), CardsOf("(5S)"));

    Data deck = MakeTable("(2C) (3C) (4C)", {"", "", "", ""}, {"", "", "", "", "", "", ""});
    EXPECT_TRUE(deck.MoveToEndList(Id("2C")));
    EXPECT_EQ(deck.Holder()[0].Element(), CardsOf("(3C) (4C) (2C)"));
    EXPECT_TRUE(deck.MoveToHomeList(Id("2C")));
    EXPECT_EQ(deck.Holder()[0].Element(), CardsOf("(2C) (3C) (4C)"));
    EXPECT_FALSE(deck.MoveToEndList(Id("KH")));
}

TEST(DataTest, ChangeTwoCardsSwapsIdentitiesAndKeepsFaces) {
    Data data = MakeTable("(2C) 3C", {"", "", "", ""}, {"(KS) QH", "", "", "", "", "", ""});
    data.IdAnalizator(Id("3C")).card->SetIsPayedForThron(true);
    // The open 3C in the deck trades places with the closed KS in the pile. Each position keeps
    // its own face, so KS ends up open and 3C closed. The flag set beforehand shows that the swap
    // does not carry it over.
    data.ChangeTwoCards(Id("3C"), Id("KS"));
    EXPECT_EQ(data.Holder()[0].Element(), CardsOf("(2C) KS"));
    EXPECT_EQ(data.Holder()[5].Element(), CardsOf("(3C) QH")) << "flags cleared, faces kept";
}

struct DeckStateCase {
    const char* deck;
    bool open, oneFinished, threeFinished;
};

TEST(DataTest, DeckStateTests) {
    // Parentheses mark closed cards. One closed card is enough to keep a deck unfinished, and two
    // open cards finish it only for single draws. An empty deck is neither open nor finished.
    const DeckStateCase cases[] = {
        {"", false, false, false},       {"(2C) (3C)", false, false, false},
        {"(2C) 3C", true, false, false}, {"2C 3C", true, true, false},
        {"2C 3C 4C", true, true, true},  {"(2C) 3C 4C", true, false, false},
    };
    for (const DeckStateCase& c : cases) {
        Data data = MakeTable(c.deck, {"", "", "", ""}, {"", "", "", "", "", "", ""});
        EXPECT_EQ(data.IsDeckOpen(), c.open) << c.deck;
        EXPECT_EQ(data.IsDeckOneCardFinished(), c.oneFinished) << c.deck;
        EXPECT_EQ(data.IsDeckThreeCardsFinished(), c.threeFinished) << c.deck;
    }
}

// Plays random legal moves, draws and turn-overs on a table.
void PlayRandomly(Data& data, Logic& logic, Utils& utils, int steps) {
    // `logic` must have been built on the same `data`: hints are read from one and moves are made
    // on the other. With no hint, or a roll of 60 or more, the step goes to the deck instead.
    for (int s = 0; s < steps; ++s) {
        auto hints = logic.GetHints();
        if (!hints.empty() && utils.NextPercent() < 60) {
            // Asked before the move, while the card still lies on the one beneath it. Base ids and
            // -1 are not positive, so the check below skips them.
            int under = logic.ShouldOpenDownCard(hints[0].IdFrom());
            data.Move(hints[0].IdFrom(), hints[0].IdTo());
            if (under > 0 && !data.IdAnalizator(under).card->IsOpened()) {
                data.TurnCard(under);
            }
        } else if (data.IsDeckOneCardFinished()) {
            // With no closed card left in the deck it is turned back over; otherwise the next card
            // is drawn. An empty deck does not count as finished and takes the drawing branch.
            logic.ReverseDeck(false);
        } else {
            logic.GetNextDeckCard();
        }
    }
}

TEST(DataTest, RestartAfterRandomPlayGivesBackTheDealtTable) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        Data data{Utils(seed)};
        const Data::HolderArray dealt = data.Holder();
        Logic logic(data, Utils(seed));
        Utils utils(seed);
        PlayRandomly(data, logic, utils, 200);
        // Without this check a game that made no move would let the restart comparison pass
        // without testing anything.
        ASSERT_NE(data.Holder(), dealt) << "the play changed nothing, seed " << seed;
        data.Restart();
        EXPECT_EQ(data.Holder(), dealt) << "seed " << seed;
    }
}

TEST(DataTest, CopyIsDeepAndRestartsToTheMomentOfCopying) {
    Data data{Utils(5)};
    Logic logic(data, Utils(5));
    Utils utils(5);
    PlayRandomly(data, logic, utils, 30);
    const Data::HolderArray atCopy = data.Holder();
    Data copy = data.Copy();
    // The copy needs its own Logic. The first one gives hints for the original table, which would
    // not match the copy once the two diverge.
    Logic copyLogic(copy, Utils(6));
    PlayRandomly(copy, copyLogic, utils, 100);
    ASSERT_NE(copy.Holder(), atCopy);
    EXPECT_EQ(data.Holder(), atCopy) << "moves on the copy reached the original";
    // Thirty steps were played before copying, so the copy goes back to that position and not to
    // the original deal.
    copy.Restart();
    EXPECT_EQ(copy.Holder(), atCopy);
}

TEST(DataTest, StartingCardsAndCommunityComeFromTheDealtTable) {
    Data data{Utils(9)};
    const std::vector<int> ids = data.GetStartingCardsId();
    auto community = data.GetCommunity();
    // Holder 5 is dealt a single card, so this empties the pile. The starting ids and the
    // community must still describe the deal.
    data.Move(data.Holder()[5].Element().back().Id(), -101);
    EXPECT_EQ(data.GetStartingCardsId(), ids);
    EXPECT_EQ(community, data.GetCommunity());
    EXPECT_EQ(ids.front(), community[0].Element()[0].Id());
    // The seven piles take 1 + 2 + ... + 7 = 28 cards first, so index 28 is the first card of the
    // dealt deck.
    EXPECT_EQ(ids[28], data.FixHolder()[0].Element()[0].Id());
}

} // namespace
