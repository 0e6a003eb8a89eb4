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
// Ranks run from 1 to 13, so a king's id is a multiple of 13: clubs give 2 * 13 + 13 = 39, and the
// ace of diamonds follows at 1 * 13 + 1 = 14.
constexpr int kAceDiamonds = 14, kKingClubs = 39;

// A small position with one move of each kind:
//   -105: K♠ down, Q♥ up          -106: 2♠ down, J♠ up      (J♠ onto Q♥ or Q♦ uncovers a face-down
//   card) -107: 9♣ up, 8♥ up            -108: 9♠ up               (8♥ onto 9♠ uncovers a face-up
//   card) -109: A♦ up    -110: 2♦ down, K♣ up    -111: 4♣ down, Q♦ up    (A♦ goes home) waste: 5♣
//   10♥ up (10♥ fits on J♠)    stock: the other 38 cards, face down
const std::map<int, std::vector<Lay>> kPosition{
    {-105, {{13, 3, false}, {12, 0, true}}},
    {-106, {{2, 3, false}, {11, 3, true}}},
    {-107, {{9, 2, true}, {8, 0, true}}},
    {-108, {{9, 3, true}}},
    {-109, {{1, 1, true}}},
    {-110, {{2, 1, false}, {13, 2, true}}},
    {-111, {{4, 2, false}, {12, 1, true}}},
    {-300, {{5, 2, true}, {10, 0, true}}},
};
constexpr int kTenHearts = 10, kFiveClubs = 31, kQueenDiamonds = 25, kNineSpades = 48;

// Everything an undo has to restore, from both halves of the table. The move counter is left out
// on purpose, since an undo raises it instead of turning it back.
struct Figures {
    SolitaireEngine::Model::Data::HolderArray engine; // piles, faces and payment flags
    std::string view;
    int score, countDeckTurn;
    bool operator==(const Figures&) const = default;
};

// Returns copies, so a snapshot taken before an action stays as it was while the table plays on.
Figures Take(GameTable& t) {
    return {t.Engine().GetTable().Holder(), t.view.Describe(), t.stage->GetManagerLogic().score,
            t.stage->GetManagerLogic().countDeckTurn};
}

// Clicks the stock n times, which is not n cards: with three-card draw on kPosition, 12 clicks
// take 36 of the 38 stock cards and the 13th takes the last two.
void Draws(GameTable& t, int n) {
    for (int i = 0; i < n; ++i)
        t.stage->OnClickDeck();
}

// One undoable action. The optional prepare step brings the table to the state the action needs
// and runs before the snapshot, so its own history entries must survive the undo.
struct UndoCase {
    const char* name;
    bool isOneCard;
    std::function<void(GameTable&)> prepare;
    std::function<void(GameTable&)> act;
    int scoreChange; // standard scoring
    // Stock size before minus size after, so a recycle counts negative: the 38 drawn cards and the
    // two that began on the waste return to an empty stock, 0 - 40 = -40.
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

// Runs each action on its own table, checks that it did what the case says, then undoes it and
// compares with the snapshot. Checking the action first matters, because one that did nothing
// would otherwise seem perfectly undone.
TEST(Undo, EveryKindOfEntryGivesBackTheExactTableScoreAndPaymentFlags) {
    for (const UndoCase& c : kUndoCases) {
        SCOPED_TRACE(c.name);
        GameTable t;
        t.settings.isOneCardSet = c.isOneCard;
        t.Arrange(kPosition);
        // Calling an empty std::function throws, so the cases with a null prepare step are skipped
        // here.
        if (c.prepare)
            c.prepare(t);
        const Figures before = Take(t);
        const int moves = t.stage->GetManagerLogic().moves;
        const std::size_t history = t.stage->GetExecutor().Count();
        const std::size_t stock = t.view.Pile(-100).size();

        c.act(t);
        // Fatal on purpose: without exactly one new entry, the undo below would take back a
        // preparing step or only part of the action.
        ASSERT_EQ(t.stage->GetExecutor().Count(), history + 1) << "one entry per action";
        ASSERT_EQ(t.Drift(), "");
        EXPECT_EQ(t.stage->GetManagerLogic().score, before.score + c.scoreChange);
        EXPECT_EQ(static_cast<int>(stock) - static_cast<int>(t.view.Pile(-100).size()), c.drawn);

        t.stage->OnUndoPressed();
        EXPECT_EQ(t.Drift(), "");
        EXPECT_TRUE(Take(t) == before) << t.view.Describe();
        EXPECT_EQ(t.stage->GetExecutor().Count(), history);
        // One move for the action and one for the undo.
        EXPECT_EQ(t.stage->GetManagerLogic().moves, moves + 2) << "an undo counts as a move";
    }
}

// The press must not be counted as a move when there is nothing to take back, unlike an undo that
// finds an entry.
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
    // Deals ids 2 to 52 face down over the seven tableau piles by remainder. Id 14 has remainder 0
    // and goes to -105 as rank 13 % 13 + 1 = 1 of suit 13 / 13 = 1, the ace of diamonds.
    for (int id = 2; id <= 52; ++id)
        layout[-105 - (id % 7)].push_back({(id - 1) % 13 + 1, (id - 1) / 13, false});
    for (bool byDrop : {false, true}) {
        SCOPED_TRACE(byDrop ? "drop" : "tap");
        GameTable t;
        t.Arrange(layout);
        // The engine names the deck, -100, as the parent while the view has the card on the waste,
        // -300. The undo has to bring the card back to the waste in the view although the engine's
        // parent says otherwise.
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

// The tap still counts as the first action of the game, so the game is recorded as played under
// type 1 even though no card moves.
TEST(Tap, WithTapToMoveOffStartsTheGameButMovesNothingAndIsSilent) {
    GameTable t;
    t.settings.isAutoTapMoveSet = false;
    t.Arrange(kPosition);
    const std::string table = t.view.Describe();
    t.stage->OnClickCard(kAceDiamonds, -109);
    EXPECT_TRUE(t.settings.isGameStarted);
    EXPECT_EQ(t.stats.gamesPlayed[1], 1);
    EXPECT_EQ(t.view.Describe(), table);
    EXPECT_TRUE(t.sound.played.empty());
    EXPECT_EQ(t.stage->GetManagerLogic().moves, 0);
}

TEST(Tap, ACardWithNowhereToGoShakesWithTheMissSoundAndLeavesNoEntry) {
    GameTable t;
    t.Arrange(kPosition);
    // Card 15 is the 2♦ beneath the king. In kPosition all seven tableau piles hold cards and no
    // home pile has been started, so the king has no target.
    t.stage->OnClickCard(kKingClubs, 15);
    EXPECT_EQ(t.view.shaken, std::vector<int>{kKingClubs});
    EXPECT_EQ(t.sound.played, std::vector<GameSound>{GameSound::MissCard});
    EXPECT_FALSE(t.stage->GetExecutor().HasCommands());
    EXPECT_EQ(t.stage->GetManagerLogic().moves, 0);
    EXPECT_TRUE(t.saved.steps.empty());
}

// Drops J♠ with different candidate lists. The first two cases hold the same two legal targets in
// opposite order, so only the order can decide where the card lands.
TEST(Drop, TheFirstAcceptableCandidateWinsAndAMissSendsTheCardHome) {
    struct Case {
        const char* name;
        // Candidates in the order they are tried; pile ids such as -101 and card ids may be mixed.
        std::vector<int> near;
        bool refusedByMarker;
        int landsOn; // the pile J♠ ends on (-106: it went home)
    };
    const Case cases[] = {
        {"Q♦ first", {kQueenDiamonds, kQueenHearts}, false, -111},
        {"Q♥ first", {kQueenHearts, kQueenDiamonds}, false, -105},
        {"unacceptable ones are passed over", {-101, kNineSpades, kQueenHearts}, false, -105},
        {"none acceptable", {-101, kNineSpades}, false, -106},
        {"no candidate", {}, false, -106},
        {"a run carrying the refusing marker", {kQueenHearts}, true, -106},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameTable t;
        t.Arrange(kPosition);
        gametest::DraggedCard dragged;
        // The marker case offers Q♥, which takes J♠ in the other cases, so the refusal can only
        // come from these two flags.
        dragged.hasChild = dragged.marked = c.refusedByMarker;
        t.stage->OnDropCard(kJackSpades, kTwoSpades, c.near, &dragged);
        EXPECT_EQ(t.view.PileOf(kJackSpades), c.landsOn);
        EXPECT_EQ(t.Drift(), "");
        const bool moved = c.landsOn != -106;
        EXPECT_EQ(t.stage->GetExecutor().Count(), moved ? 1u : 0u);
        EXPECT_EQ(t.saved.steps.size(), moved ? 1u : 0u);
        EXPECT_EQ(t.sound.Count(GameSound::MissCard), moved ? 0 : 1);
        EXPECT_EQ(t.view.plainMoves, moved ? 0 : 1) << "a refused card goes home without a flight";
    }
}

// The bad values are the dragged card itself, the card it was lifted from, and -1. The error must
// not leave the card hanging: it is back on its pile, with no history entry, by the time the
// exception arrives.
TEST(Drop, ACandidateNamingTheCardOrItsPlaceIsAnErrorAndTheCardGoesHome) {
    for (int bad : {kJackSpades, kTwoSpades, -1}) {
        GameTable t;
        t.Arrange(kPosition);
        // Caught by hand because the message is checked as well as the type. ADD_FAILURE does not
        // stop the test, so the remaining values are still tried.
        try {
            t.stage->OnDropCard(kJackSpades, kTwoSpades, {bad}, nullptr);
            ADD_FAILURE() << "no error for " << bad;
        } catch (const GameError& e) {
            EXPECT_STREQ(e.what(), "Invalid near card!");
        }
        EXPECT_EQ(t.view.PileOf(kJackSpades), -106);
        EXPECT_FALSE(t.stage->GetExecutor().HasCommands());
    }
}

TEST(Stock, ThreeCardDrawWithTwoLeftDrawsTwoAndLogsTwo) {
    GameTable t;
    t.Arrange(kPosition);
    Draws(t, 12);
    // The twelve full draws were logged too; emptying the log leaves only the short draw to be
    // examined.
    t.saved.steps.clear();
    t.stage->OnClickDeck();
    EXPECT_TRUE(t.view.Pile(-100).empty());
    ASSERT_EQ(t.saved.steps.size(), 1u);
    EXPECT_EQ(t.saved.steps[0], (gametest::RecordingSavedGame::Step{-99, -99, 2, false}));
    t.stage->OnClickDeck(); // an empty stock: nothing
    EXPECT_EQ(t.saved.steps.size(), 1u);
}

TEST(Stock, TheDrawModeOfTheDealHoldsUntilTheNextDeal) {
    GameTable t;
    t.settings.isOneCardSet = false;
    t.Deal();
    t.settings.isOneCardSet = true; // changed on the settings screen mid-game
    t.stage->OnClickDeck();
    EXPECT_EQ(t.view.Pile(-300).size(), 3u);
    // The game stays in the three-card type it was dealt with, index 1, although the setting
    // already said one card when the first draw counted it as played.
    EXPECT_EQ(t.stats.gamesPlayed, (std::vector<int>{0, 1, 0, 0, 0, 0}));
    t.Deal();
    t.stage->OnClickDeck();
    EXPECT_EQ(t.view.Pile(-300).size(), 1u);
}

TEST(Stock, RecyclesPerScoringMode) {
    struct Case {
        const char* name;
        ScoringMode mode;
        int allowed;                  // recycles before the stock refuses
        // Vegas gives true, then false: after the first recycle one more is allowed, after the
        // second none. A refused recycle adds no picture.
        std::vector<bool> slotImages; // the stock slot's picture after each allowed recycle
    };
    const Case cases[] = {
        {"standard: unlimited", ScoringMode::Standard, 4, {true, true, true, true}},
        {"vegas: two", ScoringMode::Vegas, 2, {true, false}},
        {"cumulative vegas: none", ScoringMode::CumulativeVegas, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameTable t;
        t.settings.isStandardSet = c.mode == ScoringMode::Standard;
        t.settings.isVegasSet = c.mode == ScoringMode::Vegas;
        t.settings.isCumulativeVegasSet = c.mode == ScoringMode::CumulativeVegas;
        t.Arrange(kPosition);
        int recycles = 0;
        // The bound ends the loop in standard scoring, where no recycle is refused; the Vegas
        // modes leave early at the first refusal.
        for (int attempt = 0; attempt < 4; ++attempt) {
            // The first pass empties 38 cards in 13 clicks. After a recycle the stock holds 40,
            // which takes 14 clicks, the last one drawing a single card.
            while (!t.view.Pile(-100).empty())
                t.stage->OnClickDeck();
            const std::size_t history = t.stage->GetExecutor().Count();
            const int misses = t.sound.Count(GameSound::MissCard);
            t.stage->OnTurnDeck();
            // An unchanged history is how a refusal is recognised; it must also have played
            // exactly one miss sound.
            if (t.stage->GetExecutor().Count() == history) {
                EXPECT_EQ(t.sound.Count(GameSound::MissCard), misses + 1);
                break;
            }
            ++recycles;
        }
        EXPECT_EQ(recycles, c.allowed);
        EXPECT_EQ(t.view.deckImages, c.slotImages);
        EXPECT_EQ(t.Drift(), "");
        if (c.mode == ScoringMode::Vegas) {
            // Undoing the last recycle gives the attempt back and the recycle picture again.
            while (!t.view.Pile(-300).empty())
                t.stage->OnUndoPressed(); // the draws since the last recycle
            // With the waste empty, the next entry is the second recycle itself. Undoing it leaves
            // one of the two allowed recycles used, so another is permitted.
            t.stage->OnUndoPressed();
            EXPECT_TRUE(t.view.deckImages.back());
            EXPECT_TRUE(t.stage->GetManagerLogic().HasDeckTurn());
        }
    }
}

TEST(Scoring, MovesPayOncePerCardAndKindOfPlaceInEachMode) {
    struct Case {
        const char* name;
        ScoringMode mode;
        int home, tableau;
    };
    const Case cases[] = {
        {"standard", ScoringMode::Standard, 10, 5},
        {"vegas", ScoringMode::Vegas, 5, 0},
        {"cumulative vegas", ScoringMode::CumulativeVegas, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameTable t;
        t.settings.isStandardSet = c.mode == ScoringMode::Standard;
        t.settings.isVegasSet = c.mode == ScoringMode::Vegas;
        t.settings.isCumulativeVegasSet = c.mode == ScoringMode::CumulativeVegas;
        // Cumulative Vegas starts from a running total instead of zero, so the scores below are
        // measured as differences from the start.
        t.settings.scoreComulativeVegasOne = t.settings.scoreComulativeVegasThree = 100;
        t.Arrange(kPosition);
        const int start = t.stage->GetManagerLogic().score;
        const auto score = [&] { return t.stage->GetManagerLogic().score - start; };

        t.stage->OnClickCard(kAceDiamonds, -109);
        EXPECT_EQ(score(), c.home);
        t.stage->OnUndoPressed();
        EXPECT_EQ(score(), 0);
        // The undo has to clear the engine's payment flag along with the points, or the same move
        // would pay nothing the second time.
        EXPECT_FALSE(t.Engine().GetThronCardMove(kAceDiamonds));
        t.stage->OnClickCard(kAceDiamonds, -109); // paid again after the undo took it back
        EXPECT_EQ(score(), c.home);

        t.stage->OnDropCard(kEightHearts, 35, {kNineSpades}, nullptr);
        EXPECT_EQ(score(), c.home + c.tableau);
        // Card 35 is the 9♣ that 8♥ came from. In standard scoring the total stays at 10 + 5 = 15,
        // so moving a card to and fro on the tableau earns nothing more.
        t.stage->OnDropCard(kEightHearts, kNineSpades, {35}, nullptr); // back: paid once only
        EXPECT_EQ(score(), c.home + c.tableau);
        EXPECT_EQ(t.Drift(), "");
    }
}

TEST(Scoring, StandardScoringNeverGoesBelowZeroOnAnUndo) {
    GameTable t;
    t.Arrange(kPosition);
    t.stage->OnClickCard(kAceDiamonds, -109);
    // The move home paid 10 points; with the score forced down to 3, taking them back would give
    // -7, which the floor turns into 0.
    t.stage->GetManagerLogic().score = 3;
    t.stage->OnUndoPressed();
    EXPECT_EQ(t.stage->GetManagerLogic().score, 0);
}
