// The opening deal on screen: order, faces, the stock left behind, the touch
// shield, and pictures of dealt tables on an upright and a lying phone.

#include "TableFixture.h"

#include "engine/Solitaire.h"
#include "table/CardItem.h"
#include "table/SmoothMovementManager.h"
#include "table/SolitaireStageViewHelperClass.h"
#include "table/TableStandIns.h"

#include <set>

using namespace tabletest;
using table::CardItem;

TEST(TableDeal, CardsLeaveTheStockPileByPileAndEndAsTheEngineDealtThem) {
    TableFixture t;
    // Deal again from the start and watch which card reaches the tableau, frame by frame.
    t.screen->Stage().OnNewGame();
    std::vector<int> order;
    std::set<int> seen;
    bool shieldDuringDeal = false;
    for (int frame = 0; frame < 240; ++frame) {
        t.harness.StepFrames(1);
        if (t.View().IsDealing() && t.screen->Hud().FullShield())
            shieldDuringDeal = true;
        for (const CardItem* base : t.View().tableuStacks)
            for (const CardItem* c = base->childCard(); c; c = c->childCard())
                if (seen.insert(c->Id).second)
                    order.push_back(c->Id);
    }
    t.Settle();
    const std::vector<int> dealt = t.Engine().GetStartingCardsId();
    ASSERT_EQ(order.size(), 28u);
    EXPECT_EQ(order, std::vector<int>(dealt.begin(), dealt.begin() + 28))
        << "pile 0's card first, each pile bottom to top, pile 6's top last";
    EXPECT_TRUE(shieldDuringDeal) << "the table cannot be touched while dealing";
    EXPECT_FALSE(t.screen->Hud().FullShield());
    EXPECT_EQ(Drift(t.View(), t.Engine()), "")
        << "faces turned on arrival, 24 face down on the stock";
    EXPECT_EQ(Misplaced(t.View()), "");
    // The next card to draw lies on top of the stock.
    EXPECT_EQ(t.View().stockStack->getChildestCard()->Id,
              t.Engine().GetDeck().Element().front().Id());
}

TEST(TableDeal, FaceUpCardsLandFaceDownAndTurnOnArrival) {
    TableFixture t;
    t.screen->Stage().OnNewGame();
    t.harness.StepFrames(2); // the deal starts at the end of the first frame
    const int pile0 = t.Engine().GetStartingCardsId()[0];
    bool sawFlyingFaceDown = false;
    for (int frame = 0; frame < 60 && !t.Card(pile0).isOppened; ++frame) {
        if (t.View().movementManager->IsFlying(pile0) && !t.Card(pile0).isOppened)
            sawFlyingFaceDown = true;
        t.harness.StepFrames(1);
    }
    EXPECT_TRUE(sawFlyingFaceDown);
    EXPECT_TRUE(t.Card(pile0).isOppened);
}

TEST(TableDeal, PicturesOfDealtTablesUprightAndLying) {
    TableFixture t;
    ASSERT_TRUE(t.harness.Screenshot(ArtifactDir() / "dealt_upright.png"));
    t.harness.Host().TurnDevice();
    t.harness.StepFrames(3);
    ASSERT_GT(t.harness.GetScene().ScreenSize().x, t.harness.GetScene().ScreenSize().y);
    t.Settle();
    EXPECT_EQ(Drift(t.View(), t.Engine()), "");
    ASSERT_TRUE(t.harness.Screenshot(ArtifactDir() / "dealt_lying.png"));
}
