// A dragged card stays under the finger at the point where it was pressed, however far the
// finger has gone when the drag begins: a card let go squarely on a pile is offered to that
// pile first and lands there.

#include "TableFixture.h"

#include "engine/Solitaire.h"
#include "platform/scene/Node.h"
#include "table/CardItem.h"
#include "table/SolitaireStageViewHelperClass.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using tabletest::TableFixture;

struct DragCase {
    const char* what;
    std::vector<float> path; // the finger's stops, as shares of the way to the drop point
};

class TableDrag : public ::testing::TestWithParam<DragCase> {};

} // namespace

TEST_P(TableDrag, TheCardKeepsThePressedPointUnderTheFingerAndLandsWhereItIsLetGo) {
    TableFixture t;
    int card = 0, target = 0;
    ASSERT_TRUE(t.FindTableauMove(card, target));
    const float h = t.harness.GetScene().ScreenSize().y;
    const platform::Vec2 start = t.Card(card).rect().WorldPosition();
    // Pressed just below the card's top edge, which no card covers.
    const platform::Vec2 press =
        t.Card(card).rect().TransformPoint({0, table::CardItem::kHeight / 2 - 18});
    const platform::Vec2 onto = t.Card(target).rect().WorldPosition();
    const platform::Vec2 drop = press + (onto - start);

    t.harness.Host().PointerDown(press.x, h - press.y);
    t.harness.StepFrames(1);
    for (float share : GetParam().path) {
        const platform::Vec2 p = press + (drop - press) * share;
        t.harness.Host().PointerMove(p.x, h - p.y);
        t.harness.StepFrames(1);
    }
    t.harness.StepFrames(40); // the card catches up with the finger
    const platform::Vec2 held = t.Card(card).rect().WorldPosition();
    EXPECT_NEAR(held.x, onto.x, 1.0f) << "the card's centre lies on the pile's top";
    EXPECT_NEAR(held.y, onto.y, 1.0f);

    t.harness.Host().PointerUp(drop.x, h - drop.y);
    t.harness.StepFrames(1);
    ASSERT_FALSE(t.actions.lastNear.empty());
    EXPECT_EQ(t.actions.lastNear.front(), target) << "the pile it was let go on comes first";
    t.Settle();
    EXPECT_EQ(t.Engine().GetParentID(card), target);
}

INSTANTIATE_TEST_SUITE_P(
    FingerPaths, TableDrag,
    ::testing::Values(DragCase{"OneFlick", {1.0f}}, DragCase{"HalfWayFirst", {0.5f, 0.8f, 1.0f}},
                      DragCase{"SmallSteps", {0.05f, 0.1f, 0.2f, 0.35f, 0.5f, 0.7f, 0.9f, 1.0f}},
                      DragCase{"PastAndBack", {0.3f, 1.3f, 1.0f}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(TableScreenLifetime, TheSceneStepsOnCleanlyAfterTheScreenIsDestroyedMidDrag) {
    // The stage manager's frame step goes with the screen, even with a card in the finger.
    TableFixture t;
    int card = 0, target = 0;
    ASSERT_TRUE(t.FindTableauMove(card, target));
    t.DragItemTo(card, target, false);
    t.screen.reset();
    t.harness.StepSeconds(1.0);
    t.Release();
    t.harness.StepSeconds(1.0);
    EXPECT_NE(t.harness.Find(TableFixture::Name(target)), nullptr);
}
