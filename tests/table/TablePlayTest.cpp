// Playing on screen with real pointer events: taps, drags and drops, refused
// drops, the stock in both draw modes with its recycle, and undo of each; after
// every action the table on screen matches the engine card by card.

#include "TableFixture.h"

#include "engine/Solitaire.h"
#include "table/CardItem.h"
#include "table/CardItemsDeck.h"
#include "table/CardShakerAnim.h"
#include "table/SolitaireStageViewHelperClass.h"

using namespace tabletest;
using table::CardItem;

namespace {

// Every pile of the engine as text, to tell whether anything changed.
std::string EngineTable(SolitaireEngine::Solitaire& engine) {
    // The text lists the cards in pile order, so a moved, reordered or turned card changes it. A
    // pile with id 3 holding card 7 face down under card 12 face up reads "3: 7- 12+".
    std::string text;
    for (const auto& pile : engine.GetTable().Holder()) {
        text += std::to_string(pile.Id()) + ":";
        for (const auto& c : pile.Element())
            text += " " + std::to_string(c.Id()) + (c.IsOpened() ? "+" : "-");
        text += "\n";
    }
    return text;
}

// Drift and Misplaced return text that is empty when all is well, so a failure prints what
// differs. Both are EXPECTs: one failing hides neither the other nor the rest of the test. The
// do/while makes the pair one statement, and the last argument is streamed as the message.
#define EXPECT_TABLE_MATCHES(t, what)                                                              \
    do {                                                                                           \
        EXPECT_EQ(Drift((t).View(), (t).Engine()), "") << what;                                    \
        EXPECT_EQ(Misplaced((t).View()), "") << what;                                              \
    } while (0)

} // namespace

TEST(TablePlay, ATapSendsTheCardToItsPlaceAndUndoBringsItBack) {
    TableFixture t;
    int card = 0, target = 0;
    // Fills in both ids. Stopping here on failure matters, because everything below would
    // otherwise act on card 0.
    ASSERT_TRUE(t.FindTableauMove(card, target)) << "the seeded deal has a move on the tableau";
    // Read before the tap: the Click message names the pile card it was lying on, and after the
    // move parentCard is already the target.
    const int parent = t.Card(card).parentCard->Id;
    const std::string before = EngineTable(t.Engine());
    // Clears what was recorded so far, so that indexes 0 and 1 below belong to this tap.
    t.actions.calls.clear();
    t.TapVisiblePart(card);
    // Guards the two indexed reads. More calls may follow them, so the count is a minimum.
    ASSERT_GE(t.actions.calls.size(), 2u);
    EXPECT_EQ(t.actions.calls[0], "Anywhere");
    EXPECT_EQ(t.actions.calls[1], "Click " + std::to_string(card) + " " + std::to_string(parent));
    t.Settle();
    EXPECT_EQ(t.Card(card).parentCard->Id, target);
    EXPECT_TABLE_MATCHES(t, "after the tap");
    t.Key('u');
    t.Settle();
    // The full text is compared, not just the parent, so a card turned up by the move must be face
    // down again too.
    EXPECT_EQ(EngineTable(t.Engine()), before);
    EXPECT_TABLE_MATCHES(t, "after its undo");
}

TEST(TablePlay, ADropOnALegalPileMovesTheCardAndUndoBringsItBack) {
    TableFixture t;
    int card = 0, target = 0;
    ASSERT_TRUE(t.FindTableauMove(card, target));
    const int parent = t.Card(card).getParentCard()->Id;
    t.actions.calls.clear();
    t.DragItemTo(card, target);
    ASSERT_FALSE(t.actions.calls.empty());
    // Only the last call is checked, since others may be recorded during the drag. Its text
    // carries the old parent; where the card was let go is found in lastNear.
    EXPECT_EQ(t.actions.calls.back(),
              "Drop " + std::to_string(card) + " " + std::to_string(parent));
    ASSERT_FALSE(t.actions.lastNear.empty());
    EXPECT_EQ(t.actions.lastNear.front(), target) << "the pile it was let go on comes first";
    t.Settle();
    EXPECT_EQ(t.Card(card).parentCard->Id, target);
    EXPECT_TABLE_MATCHES(t, "after the drop");
    t.Key('u');
    t.Settle();
    EXPECT_EQ(t.Card(card).parentCard->Id, parent);
    EXPECT_TABLE_MATCHES(t, "after its undo");
}

TEST(TablePlay, ARefusedDropSnapsBackAndChangesNothing) {
    TableFixture t;
    int card = 0, target = 0;
    ASSERT_TRUE(t.FindTableauMove(card, target));
    // A tableau top the card may not go on.
    int refused = 0;
    // Tries the last card of each tableau pile. Comparing roots skips the pile the card already
    // lies in, and the engine itself decides what is refused. If no pile qualifies, refused stays
    // 0 and the assertion below ends the test.
    for (CardItem* base : t.View().tableuStacks) {
        CardItem* top = base->getChildestCard();
        if (top->getRootCard() != t.Card(card).getRootCard() &&
            !t.Engine().CanAttach(card, top->Id)) {
            refused = top->Id;
            break;
        }
    }
    ASSERT_NE(refused, 0);
    const std::string before = EngineTable(t.Engine());
    const platform::Vec2 home = t.Card(card).rect().WorldPosition();
    // The false leaves the pointer down, so the next check sees the card still held; Release then
    // ends the drag.
    t.DragItemTo(card, refused, false);
    EXPECT_GT(platform::Distance(t.Card(card).rect().WorldPosition(), home), 50.0f)
        << "the card was carried away by the finger";
    t.Release();
    t.Settle();
    EXPECT_EQ(EngineTable(t.Engine()), before);
    // Half a unit of tolerance absorbs rounding, far below the 50 units the drag had to cover.
    EXPECT_LT(platform::Distance(t.Card(card).rect().WorldPosition(), home), 0.5f);
    EXPECT_TABLE_MATCHES(t, "after the refused drop");
}

TEST(TablePlay, TouchingAFaceDownCardIsOnlyATouchAnywhere) {
    TableFixture t;
    // The first card on the seventh tableau base is the deepest of its pile, covered and face down
    // in a new deal.
    CardItem* bottom = t.View().tableuStacks[6]->childCard();
    ASSERT_FALSE(bottom->isOppened);
    const std::string before = EngineTable(t.Engine());
    t.actions.calls.clear();
    t.TapVisiblePart(bottom->Id);
    // The whole list is compared, so a Click after the touch would fail the test.
    EXPECT_EQ(t.actions.calls, std::vector<std::string>{"Anywhere"});
    t.Settle();
    EXPECT_EQ(EngineTable(t.Engine()), before);
}

// The parameter is the draw mode: true draws one card, false three.
class TableStock : public ::testing::TestWithParam<bool> {};

TEST_P(TableStock, DrawsRecycleAndTheirUndosKeepTheTableInStep) {
    TableFixture t("phone", GetParam());
    const int stockId = t.View().stockStack->Id;
    // Tapping the stock's top card is a press on the stock itself.
    t.actions.calls.clear();
    t.TapItem(stockId);
    EXPECT_EQ(t.actions.calls, (std::vector<std::string>{"Anywhere", "Deck"}));
    t.Settle();
    EXPECT_EQ(t.View().deckContainer->WasteCount(), GetParam() ? 1 : 3);
    EXPECT_TABLE_MATCHES(t, "after the first draw");
    t.Key('u');
    t.Settle();
    // An undone draw must take back all its cards, three of them in three-card mode.
    EXPECT_EQ(t.View().deckContainer->WasteCount(), 0);
    EXPECT_TABLE_MATCHES(t, "after undoing the draw");

    // Draw the stock empty, checking the waste's fan on the way.
    for (int i = 0; i < 30 && t.View().deckContainer->StockCount() > 0; ++i) {
        // A full Klondike stock of 24 cards takes 24 taps or 8, so the limit of 30 only stops a
        // loop that makes no progress.
        t.TapItem(stockId);
        t.Settle();
        ASSERT_EQ(Drift(t.View(), t.Engine()), "") << "draw " << i;
        ASSERT_EQ(Misplaced(t.View()), "") << "draw " << i;
    }
    // Tells an emptied stock from a loop that ran into its limit; the recycle below needs it
    // empty.
    ASSERT_EQ(t.View().deckContainer->StockCount(), 0);
    t.actions.calls.clear();
    t.TapItem(stockId);
    // The same tap on the same place now reports TurnDeck, because no card is left to draw.
    EXPECT_EQ(t.actions.calls, (std::vector<std::string>{"Anywhere", "TurnDeck"}));
    t.Settle();
    EXPECT_EQ(t.View().deckContainer->WasteCount(), 0);
    EXPECT_TABLE_MATCHES(t, "after the recycle");
    t.Key('u');
    t.Settle();
    // Undoing the recycle puts the cards back on the waste, so the stock is empty again.
    EXPECT_EQ(t.View().deckContainer->StockCount(), 0);
    EXPECT_TABLE_MATCHES(t, "after undoing the recycle");
}

INSTANTIATE_TEST_SUITE_P(DrawModes, TableStock, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "OneCard" : "ThreeCards"; });

TEST(TablePlay, ACoveredWasteCardShakesInsteadOfBeingPicked) {
    TableFixture t("phone", false);
    t.TapItem(t.View().stockStack->Id);
    t.Settle();
    ASSERT_EQ(t.View().deckContainer->WasteCount(), 3);
    // One three-card draw chains the waste from its base: first card, middle card, top card. Two
    // childCard steps reach the middle one.
    CardItem* covered = t.View().containerStack->childCard()->childCard(); // the middle one
    // Its touchability gone stale: a press reaches it all the same.
    covered->setAllowClick(true);
    const platform::Vec2 rest = covered->rect().LocalPosition();
    t.actions.calls.clear();
    // Aims away from the card's origin, at a part the card above it leaves free.
    const platform::Vec2 strip = covered->rect().TransformPoint({-40, 60});
    // The host counts y from the opposite edge to the scene: on a screen 800 high, scene y 500 is
    // sent as 300.
    t.harness.Host().PointerDown(strip.x, t.harness.GetScene().ScreenSize().y - strip.y);
    t.harness.StepFrames(2);
    // Checked while the pointer is still down, before Settle lets the shake run out.
    EXPECT_TRUE(covered->GetNode().GetComponent<table::CardShakerAnim>()->shake);
    t.harness.Host().PointerUp(strip.x, t.harness.GetScene().ScreenSize().y - strip.y);
    t.Settle();
    EXPECT_TRUE(t.actions.calls.empty())
        << "a shaken card sends nothing: " << ::testing::PrintToString(t.actions.calls);
    // Compared exactly: the shake must put the card back where it was, not merely near it.
    EXPECT_EQ(covered->rect().LocalPosition(), rest);
    EXPECT_EQ(Drift(t.View(), t.Engine()), "");
}
