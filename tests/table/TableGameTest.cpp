// Whole games on screen: the recorded winning line played at 3x to the end,
// and a long run of random taps, draws, drags and undos; the table on screen
// must match the engine whenever the cards are at rest.

#include "TableFixture.h"

#include <random>

#include "engine/Solitaire.h"
#include "table/CardItem.h"
#include "table/CardItemsDeck.h"
#include "table/CardShakerAnim.h"
#include "table/SmoothMovementManager.h"
#include "table/SolitaireStageViewHelperClass.h"

using namespace tabletest;
using table::CardItem;

namespace {

// Looks at one instant, unlike Settle, and ignores queued commands. It can therefore be true in
// the pause between two moves of a solution, which is when the table gets compared.
bool AtRest(const TableFixture& t) {
    if (t.View().movementManager->isMoving() || t.View().IsDealing())
        return false;
    for (const auto& [id, card] : t.View().cardsOnStage)
        if (auto* shaker = card->GetNode().GetComponent<table::CardShakerAnim>();
            shaker && (card->turn || shaker->shake))
            return false;
    return true;
}

} // namespace

class TableSolution : public ::testing::TestWithParam<bool> {};

TEST_P(TableSolution, TheRecordedLineAtThreeTimesSpeedWinsOnScreenAsInTheEngine) {
    TableFixture t("phone", GetParam());
    game::StageManager& stage = t.screen->Stage();
    stage.OnSolutionPressed();
    // Steps just past the delay, so the speed is changed once the initial wait is over.
    t.harness.StepSeconds(game::StageManager::SOLUTION_DELAY + 0.1);
    stage.ContinueSolution(game::Speed::Solution3x);
    int checks = 0;
    // The limit is 14400 frames, or 240 seconds of play; a line that gets stuck ends here and
    // fails the completeness check below instead of hanging.
    for (int frame = 0; frame < 60 * 240 && !t.Engine().IsComplete(); ++frame) {
        t.harness.StepFrames(1);
        if (AtRest(t)) {
            ASSERT_EQ(Drift(t.View(), t.Engine()), "") << "frame " << frame;
            ++checks;
        }
    }
    // The loop stops as soon as the engine is complete, when the last cards may still be flying.
    t.Settle();
    ASSERT_TRUE(t.Engine().IsComplete());
    // Without this the test could pass even if the loop never once found the table at rest.
    EXPECT_GT(checks, 0) << "the table was looked at between the moves";
    EXPECT_EQ(Drift(t.View(), t.Engine()), "");
    EXPECT_EQ(Misplaced(t.View()), "");
    int home = 0;
    for (const CardItem* base : t.View().foundationStacks)
        for (const CardItem* c = base->childCard(); c; c = c->childCard())
            ++home;
    EXPECT_EQ(home, 52);
}

INSTANTIATE_TEST_SUITE_P(DrawModes, TableSolution, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "OneCard" : "ThreeCards"; });

TEST(TableGame, RandomTapsDrawsDragsAndUndosKeepTheTableInStep) {
    TableFixture t("phone", false, 5);
    // Fixed seeds make a failing step repeatable. The standard defines the output of mt19937, and
    // taking remainders avoids the library distributions, whose results may differ between
    // implementations.
    std::mt19937 random(11);
    for (int step = 0; step < 70; ++step) {
        // Out of ten values, 0 to 3 tap a card, 4 to 6 tap the stock, 7 drags, and 8 and 9 undo.
        const int choice = static_cast<int>(random() % 10);
        std::string what;
        if (choice < 4) {
            // A tap on a random face-up top card (the waste's or a tableau pile's).
            std::vector<int> tops;
            for (CardItem* base : t.View().tableuStacks)
                if (CardItem* top = base->getChildestCard(); top != base && top->isOppened)
                    tops.push_back(top->Id);
            if (CardItem* w = t.View().containerStack->getChildestCard();
                w != t.View().containerStack)
                tops.push_back(w->Id);
            const int id = tops[random() % tops.size()];
            what = "tap " + std::to_string(id);
            t.TapVisiblePart(id);
        } else if (choice < 7) {
            what = "stock";
            t.TapItem(t.View().stockStack->Id);
        } else if (choice < 8) {
            int card = 0, target = 0;
            // With no legal move the step is used up without an action or a check.
            if (!t.FindTableauMove(card, target))
                continue;
            what = "drag " + std::to_string(card) + " to " + std::to_string(target);
            t.DragItemTo(card, target);
        } else {
            what = "undo";
            t.Key('u');
        }
        // Sometimes the next action comes before the cards have landed.
        if (random() % 3 == 0)
            t.harness.StepFrames(2);
        else
            t.Settle();
        // Checked even while cards are flying, since the covered state must be right in every
        // frame; the two checks further down need resting cards.
        ASSERT_EQ(Unseen(t.View()), "") << "step " << step << ": " << what;
        if (!AtRest(t))
            t.Settle();
        ASSERT_EQ(Drift(t.View(), t.Engine()), "") << "step " << step << ": " << what;
        ASSERT_EQ(Misplaced(t.View()), "") << "step " << step << ": " << what;
    }
}
