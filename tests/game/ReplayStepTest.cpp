// Replaying a saved game's steps on the stage manager: each step is checked by
// the rules before it runs, a refused one changes nothing and says why, and an
// accepted one moves both halves without a sound, a log entry or a counted move.

#include <gtest/gtest.h>

#include "engine/Solitaire.h"
#include "game/doubles/GameTable.h"
#include "storage/DataCardResume.h"

using gametest::GameTable;

namespace {

/// A tableau top card with a legal place on another pile, from the engine's hints.
bool FindMove(GameTable& t, int& card, int& target) {
    for (const auto& hint : t.Engine().GetHints())
        if (hint.Action() == SolitaireEngine::ContractCommand::State::Move &&
            t.view.PileOf(hint.IdFrom()) <= -105) {
            card = hint.IdFrom();
            target = hint.IdTo();
            return true;
        }
    return false;
}

} // namespace

TEST(ReplayStep, ARefusedStepChangesNothingAndSaysWhy) {
    GameTable t;
    t.settings.isOneCardSet = false; // three-card draw: a draw takes three from a full stock
    t.Deal();
    const int faceDown = t.view.ParentOf(t.view.TopOf(-111));
    // Two tableau tops where the first may not go onto the second.
    int from = 0, onto = 0;
    for (int a = -105; a >= -111 && from == 0; --a)
        for (int b = -105; b >= -111 && from == 0; --b)
            if (a != b && !t.Engine().CanAttach(t.view.TopOf(a), t.view.TopOf(b))) {
                from = t.view.TopOf(a);
                onto = t.view.TopOf(b);
            }
    ASSERT_NE(from, 0);
    struct Case {
        const char* what;
        storage::DataCardResume step;
        const char* named;
    };
    const Case cases[] = {
        {"a draw of one in three-card draw", {-99, -99, 1, false}, "a draw of 1 cards where 3"},
        {"a recycle with a full stock", {0, 0, 0, false}, "cards left in the stock"},
        {"a face-down card", {faceDown, -105, t.view.ParentOf(faceDown), false}, "face down"},
        {"a card onto a pile it may not go on", {from, onto, t.view.ParentOf(from),
                                                 t.view.IsFaceUp(t.view.ParentOf(from))},
         "may not go onto"},
    };
    const std::string before = t.view.Describe();
    for (const Case& c : cases) {
        const std::string why = t.stage->ReplayStep(c.step);
        EXPECT_NE(why.find(c.named), std::string::npos) << c.what << ": \"" << why << "\"";
    }
    EXPECT_EQ(t.view.Describe(), before);
    EXPECT_EQ(t.stage->GetExecutor().Count(), 0u);
    EXPECT_EQ(t.Drift(), "");
}

TEST(ReplayStep, AnAcceptedStepMovesBothHalvesSilentlyWithoutLogOrCount) {
    GameTable t;
    t.Deal();
    t.sound.played.clear();
    int card = 0, target = 0;
    bool moved = false;
    for (int tries = 0; tries < 6 && !moved; ++tries) {
        if (FindMove(t, card, target)) {
            const int parent = t.view.ParentOf(card);
            ASSERT_EQ(t.stage->ReplayStep({card, target, parent, t.view.IsFaceUp(parent)}), "");
            moved = true;
        } else {
            t.Deal(); // a deal without a tableau move: another one
        }
    }
    ASSERT_TRUE(moved) << "no deal offered a tableau move";
    EXPECT_EQ(t.stage->ReplayStep({-99, -99, 3, false}), "");
    t.Settle();
    EXPECT_EQ(t.Engine().GetParentID(card), target) << "the engine half ran";
    EXPECT_EQ(t.Drift(), "");
    EXPECT_EQ(t.stage->GetExecutor().Count(), 2u) << "both are undo entries";
    EXPECT_TRUE(t.saved.steps.empty()) << "a replayed step is not logged again";
    EXPECT_EQ(t.stage->GetManagerLogic().moves, 0) << "the figures come from the record";
    EXPECT_TRUE(t.sound.played.empty());
}
