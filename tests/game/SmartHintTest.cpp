// Smart hints and the notice that the table can no longer be won, on the stage manager
// with its doubles and a live verdict searching in frame slices.

#include <gtest/gtest.h>

#include "engine/Solitaire.h"
#include "game/doubles/GameTable.h"

using namespace game;
using gametest::GameTable;
using SolitaireEngine::ContractCommand;
using State = SolitaireEngine::ContractCommand::State;
using Kind = SolitaireEngine::Search::LiveAnswer::Kind;

namespace {

// Plays a hint as the player would: a drop for a move, a tap on the stock for a stock card
// (turning the waste over when the stock is empty).
void Follow(GameTable& t, const ContractCommand& hint) {
    gametest::DraggedCard dragged;
    t.stage->OnClickAnywhere();
    if (hint.Action() == State::Move)
        t.stage->OnDropCard(hint.IdFrom(), t.view.ParentOf(hint.IdFrom()), {hint.IdTo()},
                            &dragged);
    else if (t.Engine().IsDeckEmpty())
        t.stage->OnTurnDeck();
    else
        t.stage->OnClickDeck();
    t.Settle();
}

class SmartHint : public ::testing::TestWithParam<bool> {};

INSTANTIATE_TEST_SUITE_P(Draw, SmartHint, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "One" : "Three"; });

TEST_P(SmartHint, FollowedToTheEndWinsTheDeal) {
    GameTable t;
    t.settings.isOneCardSet = GetParam();
    t.settings.isSmartHintSet = true;
    t.view.flightFrames = 2;
    t.Deal();
    int steps = 0;
    for (; steps < 800 && !t.Engine().IsComplete(); ++steps) {
        t.WaitForVerdict();
        const auto* answer = t.stage->GetVerdictWatch().Answer();
        ASSERT_NE(answer, nullptr);
        ASSERT_EQ(answer->kind, Kind::Winnable) << "step " << steps;
        const std::vector<ContractCommand> hints = t.stage->GetHints();
        ASSERT_EQ(hints.size(), 1u);
        ASSERT_EQ(hints.front(), *t.stage->SmartHint()) << "the hint is the line's next step";
        Follow(t, hints.front());
        ASSERT_EQ(t.Drift(), "") << "step " << steps;
    }
    EXPECT_TRUE(t.Engine().IsComplete()) << "after " << steps << " hints";
    EXPECT_GE(steps, 52) << "every card goes home by a hint of its own";
}

// One-card draw with no recycle (cumulative Vegas): drawing through the stock without
// playing a card loses many deals, the draws burying cards that were needed.
class LostNotice : public ::testing::Test {
protected:
    void SetUp() override {
        t.settings.isOneCardSet = true;
        t.settings.isStandardSet = false;
        t.settings.isVegasSet = false;
        t.settings.isCumulativeVegasSet = true;
        t.view.flightFrames = 2;
    }
    void Draw() {
        t.stage->OnClickAnywhere();
        t.stage->OnClickDeck();
        t.Settle();
        t.WaitForVerdict();
    }
    // Deals until a deal winnable under these rules is lost by drawing through the stock;
    // answers the draws it took.
    int DealAndDrawUntilLost() {
        for (int deal = 0; deal < 20; ++deal) {
            t.settings.calendarData = {"", ""}; // a deal not played before
            t.Deal();
            t.WaitForVerdict();
            if (t.stage->GetVerdictWatch().Answer()->kind != Kind::Winnable)
                continue;
            for (int draws = 1; !t.Engine().IsDeckEmpty(); ++draws) {
                Draw();
                const auto* answer = t.stage->GetVerdictWatch().Answer();
                if (answer && answer->kind == Kind::Lost)
                    return draws;
            }
        }
        return 0;
    }
    GameTable t;
};

TEST_F(LostNotice, ComesWhenTheTableIsLostAndOneTapUndoesBackToAWinnableTable) {
    t.settings.isLostNoticeSet = true;
    const int draws = DealAndDrawUntilLost();
    ASSERT_GT(draws, 0) << "no deal lost by drawing through its stock";
    EXPECT_TRUE(t.stage->IsProvenLost());
    EXPECT_TRUE(t.hud.lostNotice);
    EXPECT_EQ(t.hud.lostNoticeUndos, 1) << "the draw before was still winnable";
    EXPECT_FALSE(t.stage->HasHint()) << "the no-hints notice says it cannot be won";
    if (!t.Engine().IsDeckEmpty()) {
        Draw(); // lost all the same, one more undo to go
        EXPECT_TRUE(t.hud.lostNotice);
        EXPECT_EQ(t.stage->UndosToWinnable(), 2u);
    }
    const std::size_t back = t.stage->GetExecutor().Count() - t.stage->UndosToWinnable();
    const int moves = t.stage->GetManagerLogic().moves;
    const std::size_t undos = t.stage->UndosToWinnable();
    t.stage->UndoToWinnable();
    t.Settle();
    t.WaitForVerdict();
    EXPECT_EQ(t.Drift(), "");
    EXPECT_EQ(t.stage->GetExecutor().Count(), back);
    EXPECT_EQ(t.stage->GetManagerLogic().moves, moves + static_cast<int>(undos))
        << "each undo counts as one";
    EXPECT_FALSE(t.hud.lostNotice);
    EXPECT_EQ(t.stage->GetVerdictWatch().Answer()->kind, Kind::Winnable);
}

TEST_F(LostNotice, SmartHintsAloneSayItCannotBeWonButShowNoNotice) {
    t.settings.isSmartHintSet = true;
    ASSERT_GT(DealAndDrawUntilLost(), 0);
    EXPECT_TRUE(t.stage->IsProvenLost());
    EXPECT_FALSE(t.stage->HasHint());
    EXPECT_FALSE(t.hud.lostNotice);
}

TEST_F(LostNotice, WithBothSwitchesOffNoSearchRuns) {
    t.Deal();
    for (int i = 0; i < 8 && !t.Engine().IsDeckEmpty(); ++i)
        Draw();
    EXPECT_EQ(t.stage->GetVerdictWatch().Answer(), nullptr);
    EXPECT_EQ(t.verdict.Bytes(), 0u) << "nothing was even allocated";
    EXPECT_FALSE(t.stage->IsProvenLost());
    EXPECT_FALSE(t.hud.lostNotice);
}

} // namespace
