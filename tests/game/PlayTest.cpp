// Play on the table: taps, drops, the stock and undo, and the points each move
// pays in the three scoring modes.

#include <gtest/gtest.h>

#include "engine/Solitaire.h"
#include "game/doubles/GameTable.h"

using namespace game;
using gametest::GameTable;
using Lay = GameTable::Lay;

namespace {

// Ids of a few cards: suit * 13 + rank (suits 0 hearts, 1 diamonds, 2 clubs, 3 spades).
constexpr int kTwoSpades = 41, kJackSpades = 50, kQueenHearts = 12, kEightHearts = 8;
constexpr int kAceDiamonds = 14, kKingClubs = 39;

// A small position with one move of each kind:
//   -105: K♠ down, Q♥ up          -106: 2♠ down, J♠ up      (J♠ onto Q♥ uncovers a face-down card)
//   -107: 9♣ up, 8♥ up            -108: 9♠ up               (8♥ onto 9♠ uncovers a face-up card)
//   -109: A♦ up    -110: 2♦ down, K♣ up    -111: 4♣ down, 3♥ up    (A♦ goes home)
//   waste: 5♣ 10♥ up (10♥ fits on J♠)    stock: the other 38 cards, face down
const std::map<int, std::vector<Lay>> kPosition{
    {-105, {{13, 3, false}, {12, 0, true}}},
    {-106, {{2, 3, false}, {11, 3, true}}},
    {-107, {{9, 2, true}, {8, 0, true}}},
    {-108, {{9, 3, true}}},
    {-109, {{1, 1, true}}},
    {-110, {{2, 1, false}, {13, 2, true}}},
    {-111, {{4, 2, false}, {3, 0, true}}},
    {-300, {{5, 2, true}, {10, 0, true}}},
};
constexpr int kTenHearts = 10, kFiveClubs = 31;

struct Figures {
    SolitaireEngine::Model::Data::HolderArray engine; // piles, faces and payment flags
    std::string view;
    int score, countDeckTurn;
    bool operator==(const Figures&) const = default;
};

Figures Take(GameTable& t) {
    return {t.Engine().GetTable().Holder(), t.view.Describe(), t.stage->GetManagerLogic().score,
            t.stage->GetManagerLogic().countDeckTurn};
}

void Draws(GameTable& t, int n) {
    for (int i = 0; i < n; ++i)
        t.stage->OnClickDeck();
}

struct UndoCase {
    const char* name;
    bool isOneCard;
    std::function<void(GameTable&)> prepare;
    std::function<void(GameTable&)> act;
    int scoreChange; // standard scoring
    int drawn;       // cards the stock lost
};

const UndoCase kUndoCases[] = {
    {"move that turns up a face-down card", false, nullptr,
     [](GameTable& t) { t.stage->OnClickCard(kJackSpades, t.view.ParentOf(kJackSpades)); }, 5, 0},
    {"move off a face-up card", false, nullptr,
     [](GameTable& t) { t.stage->OnClickCard(kEightHearts, t.view.ParentOf(kEightHearts)); }, 5, 0},
    {"move home", false, nullptr, [](GameTable& t) { t.stage->OnClickCard(kAceDiamonds, -109); },
     10, 0},
    {"waste top onto the tableau", false, nullptr,
     [](GameTable& t) { t.stage->OnClickCard(kTenHearts, kFiveClubs); }, 5, 0},
    {"draw of one", true, nullptr, [](GameTable& t) { t.stage->OnClickDeck(); }, 0, 1},
    {"draw of three", false, nullptr, [](GameTable& t) { t.stage->OnClickDeck(); }, 0, 3},
    {"draw of the last two", false, [](GameTable& t) { Draws(t, 12); },
     [](GameTable& t) { t.stage->OnClickDeck(); }, 0, 2},
    {"recycle", false, [](GameTable& t) { Draws(t, 13); },
     [](GameTable& t) { t.stage->OnTurnDeck(); }, 0, -40},
};

} // namespace

TEST(Undo, EveryKindOfEntryGivesBackTheExactTableScoreAndPaymentFlags) {
    for (const UndoCase& c : kUndoCases) {
        SCOPED_TRACE(c.name);
        GameTable t;
        t.settings.isOneCardSet = c.isOneCard;
        t.Arrange(kPosition);
        if (c.prepare)
            c.prepare(t);
        const Figures before = Take(t);
        const int moves = t.stage->GetManagerLogic().moves;
        const std::size_t history = t.stage->GetExecutor().Count();
        const std::size_t stock = t.view.Pile(-100).size();

        c.act(t);
        ASSERT_EQ(t.stage->GetExecutor().Count(), history + 1) << "one entry per action";
        ASSERT_EQ(t.Drift(), "");
        EXPECT_EQ(t.stage->GetManagerLogic().score, before.score + c.scoreChange);
        EXPECT_EQ(static_cast<int>(stock) - static_cast<int>(t.view.Pile(-100).size()), c.drawn);

        t.stage->OnUndoPressed();
        EXPECT_EQ(t.Drift(), "");
        EXPECT_TRUE(Take(t) == before) << t.view.Describe();
        EXPECT_EQ(t.stage->GetExecutor().Count(), history);
        EXPECT_EQ(t.stage->GetManagerLogic().moves, moves + 2) << "an undo counts as a move";
    }
}

TEST(Undo, WithAnEmptyHistoryOnlyThePressSoundPlays) {
    GameTable t;
    t.Deal();
    const Figures before = Take(t);
    t.stage->OnUndoPressed();
    EXPECT_TRUE(Take(t) == before);
    EXPECT_EQ(t.stage->GetManagerLogic().moves, 0);
    EXPECT_EQ(t.sound.played, (std::vector<GameSound>{GameSound::Up}));
}

TEST(Undo, TheDecksOnlyCardGoesBackOnTheDeck) {
    // The ace of hearts is the only card left in the deck, face up on the waste; every other
    // card lies on the tableau, so its engine parent is the deck pile itself.
    std::map<int, std::vector<Lay>> layout{{-300, {{1, 0, true}}}};
    for (int id = 2; id <= 52; ++id)
        layout[-105 - (id % 7)].push_back({(id - 1) % 13 + 1, (id - 1) / 13, false});
    for (bool byDrop : {false, true}) {
        SCOPED_TRACE(byDrop ? "drop" : "tap");
        GameTable t;
        t.Arrange(layout);
        ASSERT_EQ(t.Engine().GetParentID(1), -100);
        if (byDrop)
            t.stage->OnDropCard(1, -300, {-102}, nullptr);
        else
            t.stage->OnClickCard(1, -300);
        ASSERT_EQ(t.view.PileOf(1), -102);
        ASSERT_EQ(t.Drift(), "");
        t.stage->OnUndoPressed();
        EXPECT_EQ(t.Drift(), "");
        EXPECT_EQ(t.view.Pile(-300), std::vector<int>{1});
    }
}
