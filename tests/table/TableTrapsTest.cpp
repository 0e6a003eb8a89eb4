// The ways a table on screen drifts away from the game: a turn finishing after
// an undo, a drag reporting a stale parent, a press on the stock landing on its
// top card, flights finished all at once, a flying card moved again, cards
// built or re-parented at the wrong size, and long piles running off a 4:3
// screen. Plus the drop candidates and the hint flight.

#include "TableFixture.h"

#include "engine/EngineTableReads.h"
#include "engine/Solitaire.h"
#include "table/BetweenDistanceCard.h"
#include "table/CardItem.h"
#include "table/CardItemsDeck.h"
#include "table/SmoothMovementManager.h"
#include "table/SolitaireStageViewHelperClass.h"
#include "table/ViewTableReads.h"

#include <cmath>

using namespace tabletest;
using table::CardItem;

namespace {

// Reports whether any card still has its turn set, stopping at the first one found.
bool AnyTurning(const table::SolitaireStageViewHelperClass& view) {
    for (const auto& [id, card] : view.cardsOnStage)
        if (card->turn)
            return true;
    return false;
}

// Counts the calls that start with prefix: rfind with position 0 can match at the very start
// alone, so "Click 5 -105" counts for "Click" but not for "5". Each comparison adds 0 or 1.
int Count(const std::vector<std::string>& calls, const std::string& prefix) {
    int n = 0;
    for (const std::string& c : calls)
        n += c.rfind(prefix, 0) == 0;
    return n;
}

} // namespace

// Undoes a move while the card beneath is still turning face up. The end of that turn must not
// open the card again after the undo has closed it in the engine.
TEST(TableTraps, AnUndoDuringTheTurnOfTheUncoveredCardLeavesItFaceDown) {
    TableFixture t;
    int card = 0, target = 0;
    ASSERT_TRUE(t.FindTableauMove(card, target, true));
    // Read before the tap, because the move gives the card another parent and the uncovered card
    // could no longer be reached through it.
    const int uncovered = t.Card(card).parentCard->Id;
    t.TapVisiblePart(card);
    // Steps single frames and stops as soon as the turn begins, so that the undo falls in the
    // middle of it. Settling here would let the turn finish and miss the case.
    for (int i = 0; i < 10 && !t.Card(uncovered).turn; ++i)
        t.harness.StepFrames(1);
    ASSERT_TRUE(t.Card(uncovered).turn) << "the uncovered card is turning over";
    t.Key('u');
    t.Settle();
    EXPECT_FALSE(t.Card(uncovered).isOppened);
    EXPECT_EQ(Drift(t.View(), t.Engine()), "");
}

// A drag that starts on a face-down card must not turn into a drop when the card opens under the
// pointer. The earlier drag matters: its remembered card and parent are what a wrong report would
// be built from.
TEST(TableTraps, ADragThatBeganOnATurningCardIsNoDrop) {
    TableFixture t;
    int card = 0, target = 0;
    ASSERT_TRUE(t.FindTableauMove(card, target, true));
    const int uncovered = t.Card(card).parentCard->Id;
    // An earlier drag leaves its card and parent behind in the table's memory.
    t.DragItemTo(card, t.View().tableuStacks[0]->getChildestCard()->Id == card
                           ? t.View().tableuStacks[1]->getChildestCard()->Id
                           : t.View().tableuStacks[0]->getChildestCard()->Id);
    // Lets the first drag end completely, so that the tap below starts from a table at rest.
    t.Settle();
    t.TapVisiblePart(card);
    for (int i = 0; i < 10 && !t.Card(uncovered).turn; ++i)
        t.harness.StepFrames(1);
    ASSERT_TRUE(t.Card(uncovered).turn);
    ASSERT_FALSE(t.Card(uncovered).isOppened);
    // Forgets the calls of the first drag, whose own drop would otherwise be counted at the end.
    t.actions.calls.clear();
    // Picked up while still face down, held until it has turned, then let go elsewhere.
    t.DragItemTo(uncovered, t.View().foundationStacks[0]->Id, false);
    // Shows that the card opened while the pointer was still down. Had it stayed closed until the
    // release, the test would not reach the case it is about.
    EXPECT_TRUE(t.Card(uncovered).isOppened);
    t.Release();
    t.Settle();
    EXPECT_EQ(Count(t.actions.calls, "Drop"), 0) << ::testing::PrintToString(t.actions.calls);
    EXPECT_EQ(Drift(t.View(), t.Engine()), "");
    EXPECT_EQ(Misplaced(t.View()), "");
}

// The new deal arrives while a card is held. The pointer then moves and lets go, giving a drag
// left over from the old table both of the events through which it could still report a drop.
TEST(TableTraps, ADragCutShortByANewDealReportsNothing) {
    TableFixture t;
    int card = 0, target = 0;
    ASSERT_TRUE(t.FindTableauMove(card, target));
    t.actions.calls.clear();
    // The last argument keeps the pointer down; the drag stays open until Release.
    t.DragItemTo(card, target, false);
    t.Key('n');
    t.harness.Host().PointerMove(t.pointer.x + 30, t.pointer.y);
    t.harness.StepFrames(1);
    t.Release();
    t.Settle();
    EXPECT_EQ(Count(t.actions.calls, "Drop"), 0);
    EXPECT_EQ(t.View().DraggedCard(), nullptr);
    EXPECT_EQ(Drift(t.View(), t.Engine()), "") << "the new deal is whole";
}

// Four draws take at most 12 of the 24 cards a fresh deal leaves in the stock (52 less the 28 in
// the tableau), so the stock never runs out in either mode.
TEST(TableTraps, FinishingEveryFlightRightAfterADrawPutsTheDrawnCardsOnTheWaste) {
    for (bool oneCard : {true, false}) {
        TableFixture t("phone", oneCard);
        for (int draw = 0; draw < 4; ++draw) {
            t.TapItem(t.View().stockStack->Id);
            // Makes sure there are flights to finish; with none, the checks below would pass
            // without testing anything.
            ASSERT_TRUE(t.View().movementManager->isMoving());
            // What Hint and Undo do first.
            t.View().movementManager->ClearAllMoves();
            // Checked without stepping a frame: finishing the flights must itself put the cards in
            // place, not leave that to a later update.
            ASSERT_EQ(Misplaced(t.View()), "")
                << (oneCard ? "one" : "three") << "-card draw " << draw;
            ASSERT_EQ(Drift(t.View(), t.Engine()), "");
        }
    }
}

// Redirects a card in mid-flight. The second move has to replace the first goal, or the card would
// be set down on the tableau when the earlier flight ends.
TEST(TableTraps, AFlyingCardMovedAgainLandsOnItsNewPlace) {
    TableFixture t;
    CardItem* card = t.View().tableuStacks[0]->childCard();
    CardItem* firstGoal = t.View().tableuStacks[6]->getChildestCard();
    CardItem* foundation = t.View().foundationStacks[0];
    // Sent to a tableau top, and before it lands on to an empty foundation.
    card->parentCard->childCardNull();
    // The link from the old parent was cleared just before; MoveCard is given a card that its
    // former pile no longer claims as a child.
    t.View().MoveCard(card, firstGoal, true, nullptr);
    t.harness.StepFrames(2);
    // Two frames are short enough for the card to be still in the air, which this confirms before
    // the second move.
    ASSERT_TRUE(t.View().movementManager->IsFlying(card->Id));
    // The first goal must let go of the card too, or two piles would claim it.
    firstGoal->childCardNull();
    t.View().MoveCard(card, foundation, true, nullptr);
    t.Settle();
    // Both the parent and the position are checked: a card may hang under the right node and yet
    // have stopped at the wrong spot.
    EXPECT_EQ(card->rect().Parent(), &foundation->rect());
    EXPECT_LT(platform::Distance(card->rect().WorldPosition(), foundation->rect().WorldPosition()),
              0.01f);
}

TEST(TableTraps, CardsHaveTheLayoutsSizeWhenBuiltAndAfterPlay) {
    TableFixture t;
    // Returns an empty string when all the cards match the layout's scale, otherwise the first
    // card that does not, so a failed comparison names the card and its scale.
    auto sizes = [&t]() -> std::string {
        for (const auto& [id, card] : t.View().cardsOnStage) {
            // The world scale includes that of every parent. A card re-parented with a wrong local
            // scale therefore shows up here even if its own figure looks plausible.
            const float s = card->rect().WorldScale().x;
            if (std::fabs(s - t.View().Layout().scale) > 1e-3f)
                return "card " + std::to_string(id) + " at scale " + std::to_string(s);
        }
        return "";
    };
    EXPECT_EQ(sizes(), "");
    int card = 0, target = 0;
    ASSERT_TRUE(t.FindTableauMove(card, target));
    t.TapVisiblePart(card);
    t.TapItem(t.View().stockStack->Id);
    t.Settle();
    EXPECT_EQ(sizes(), "") << "moving cards between piles never compounds their scale";
    // Kept to prove further down that the rotation really changed the scale. Were it the same both
    // ways, the checks after the turn would say nothing.
    const float upright = t.View().Layout().scale;
    t.harness.Host().TurnDevice();
    t.harness.StepFrames(3);
    EXPECT_EQ(sizes(), "") << "the table follows the rotation";
    t.Key('n');
    t.Settle();
    EXPECT_NE(t.View().Layout().scale, upright);
    EXPECT_EQ(sizes(), "") << "cards built right after a rotation";
}

// Builds by hand a pile longer than the deal gives and measures where its last card ends on a 4:3
// screen.
TEST(TableTraps, ALongPileStaysOnAnUprightFourByThreeScreen) {
    TableFixture t("tablet");
    table::SolitaireStageViewHelperClass& view = t.View();
    CardItem* base = view.tableuStacks[6];
    // Twelve stock cards face up on the seventh pile: 19 cards, 6 of them face down.
    for (int i = 0; i < 12; ++i) {
        // Takes the stock's top card anew on each pass; unlinking it from its parent uncovers the
        // next one.
        CardItem* c = view.stockStack->getChildestCard();
        c->parentCard->childCardNull();
        c->openCard(true);
        view.MoveCard(c, base->getChildestCard(), false, nullptr);
    }
    // The cards were moved directly, so the spacing is worked out here for the finished pile
    // before anything is measured.
    base->GetNode().GetComponent<table::BetweenDistanceCard>()->LayOut(false);
    const CardItem* top = base->getChildestCard();
    // The point half a card height below the card's centre, in world units. Zero is the bottom of
    // the screen, so a negative value would mean that the card is cut off.
    const float bottomEdge = top->rect().TransformPoint({0, -CardItem::kHeight / 2}).y;
    EXPECT_GE(bottomEdge, 0.0f) << "the pile's last card is on the screen";
    // Guards against squeezing the pile too much: on a screen 1000 units high, the last card must
    // end between 0 and 100.
    EXPECT_GT(t.harness.GetScene().ScreenSize().y * 0.1f, bottomEdge)
        << "and the pile uses the room it has";
}

// Plays a move and two three-card draws, then puts the same questions to the view's reads and the
// engine's. The rules can run on either, so a differing answer would make them judge a move
// differently on screen.
TEST(TableTraps, TheRulesReadTheSameTableOnScreenAsInTheEngine) {
    TableFixture t("phone", false);
    int card = 0, target = 0;
    ASSERT_TRUE(t.FindTableauMove(card, target));
    t.TapVisiblePart(card);
    t.TapItem(t.View().stockStack->Id);
    t.TapItem(t.View().stockStack->Id);
    // The view has to come to rest first, as cards in flight or turning could still differ from
    // the engine.
    t.Settle();
    ASSERT_EQ(Drift(t.View(), t.Engine()), "");
    const table::ViewTableReads view(t.View());
    const SolitaireEngine::EngineTableReads engine(t.Engine().GetTable());
    // Covers 65 ids: thirteen negative ones for the pile bases and the cards 1 to 52.
    std::vector<int> ids{-100, -300};
    for (int id = -101; id >= -111; --id)
        ids.push_back(id);
    for (int id = 1; id <= 52; ++id)
        ids.push_back(id);
    for (int id : ids) {
        SolitaireEngine::TableItem a, b;
        ASSERT_EQ(view.FindItem(id, a), engine.FindItem(id, b)) << id;
        EXPECT_EQ(std::tie(a.id, a.rank, a.suit, a.isOppened, a.isRoot, a.isDeck),
                  std::tie(b.id, b.rank, b.suit, b.isOppened, b.isRoot, b.isDeck))
            << id;
        // Parent and child questions are put for cards alone, whose ids are positive.
        if (id > 0) {
            EXPECT_EQ(view.ParentId(id), engine.ParentId(id)) << id;
            EXPECT_EQ(view.HasChildCard(id), engine.HasChildCard(id)) << id;
        }
        EXPECT_EQ(view.CardInFoundationStack(id), engine.CardInFoundationStack(id)) << id;
    }
    for (int base : {-100, -300, -101, -105, -111}) {
        // Stops the test on a mismatch, since the loop below uses the view's count to index both
        // sides.
        ASSERT_EQ(view.PileCardCount(base), engine.PileCardCount(base)) << base;
        for (int k = 0; k < view.PileCardCount(base); ++k)
            EXPECT_EQ(view.PileCardAt(base, k), engine.PileCardAt(base, k)) << base << " " << k;
    }
}

// A look-up answers the view the id stands for wherever it lies on the table, and nothing while
// that view, or any node it lies in, is hidden.
TEST(TableTraps, TheRulesFindOnlyViewsThatAreShownOnTheTable) {
    TableFixture t;
    table::SolitaireStageViewHelperClass& view = t.View();
    for (const auto& [id, card] : view.cardsOnStage)
        EXPECT_EQ(view.FindCardItem(id), card) << id;
    EXPECT_EQ(view.FindCardItem(9999), nullptr);

    CardItem* top = view.tableuStacks[6]->getChildestCard();
    // The second case hides this parent, so the card must have one.
    ASSERT_NE(top->parentCard, nullptr);
    struct Case {
        const char* hidden;
        platform::Node* node;
    };
    // The nodes climb from the card to the whole table, showing that a hidden node anywhere above
    // a card hides it from the look-up.
    const Case cases[] = {
        {"the card itself", &top->rect()},
        {"the card it lies on", &top->parentCard->rect()},
        {"its pile's base", &view.tableuStacks[6]->rect()},
        {"the table", &view.GetNode()},
    };
    for (const Case& c : cases) {
        c.node->SetActive(false);
        EXPECT_EQ(view.FindCardItem(top->Id), nullptr) << c.hidden;
        // Shown again before the next case, so that each one hides a single node; the check that
        // follows also proves that the card is found again.
        c.node->SetActive(true);
        EXPECT_EQ(view.FindCardItem(top->Id), top) << c.hidden;
    }
}

// ---- drop candidates -------------------------------------------------------------------------

TEST(TableDrop, CandidatesLieWithinTheRadiusNearestFirstAndNeverTheOwnPile) {
    // Places the dragged card by hand at chosen points and compares the ids that come back,
    // nearest first. No flight or pointer is involved.
    TableFixture t;
    table::SolitaireStageViewHelperClass& view = t.View();
    CardItem* dragged = view.tableuStacks[0]->getChildestCard();
    // Saved before the card is moved, as later cases measure from its original place.
    const platform::Vec2 home = dragged->rect().WorldPosition();
    auto topOf = [&view](int pile) {
        return view.tableuStacks[static_cast<std::size_t>(pile)]->getChildestCard();
    };
    const platform::Vec2 p2 = topOf(2)->rect().WorldPosition();
    const platform::Vec2 p3 = topOf(3)->rect().WorldPosition();
    const platform::Vec2 f1 = view.foundationStacks[1]->rect().WorldPosition();
    struct Case {
        const char* what;
        platform::Vec2 at;
        std::vector<int> want;
    };
    // Taken from the view, so the far case stays outside the reach if the radius is changed.
    const float r = view.maxRadiusToAttach;
    const std::vector<Case> cases = {
        {"right on a pile's top", p3, {topOf(3)->Id, topOf(2)->Id, topOf(4)->Id}},
        {"between two piles, nearer the left one",
         p2 + (p3 - p2) * 0.3f,
         {topOf(2)->Id, topOf(3)->Id, topOf(1)->Id}},
        {"on its own pile", home, {topOf(1)->Id}},
        // Its two neighbours lie at the same distance; either may come second.
        {"on an empty foundation", f1, {view.foundationStacks[1]->Id}},
        {"far from every pile", {home.x, home.y - 3 * r}, {}},
    };
    for (const Case& c : cases) {
        dragged->rect().SetWorldPosition(c.at);
        // A result shorter than expected keeps its length and fails the comparison; a longer one
        // is cut to the expected length.
        std::vector<int> got = view.getNearestCards(dragged);
        // Only the nearest few matter here; the radius may reach a little further.
        got.resize(std::min(got.size(), c.want.size()));
        EXPECT_EQ(got, c.want) << c.what;
        // Asks again for the full list, because got has been cut, and checks that no candidate at
        // all belongs to the dragged card's own pile.
        for (int id : view.getNearestCards(dragged))
            EXPECT_NE(view.getCardById(id)->getRootCard(), view.tableuStacks[0]) << c.what;
    }
    // In the loop an empty expectation cuts any result to nothing, so the far case is checked here
    // on the uncut list.
    dragged->rect().SetWorldPosition({home.x, home.y - 3 * r});
    EXPECT_TRUE(view.getNearestCards(dragged).empty());
}

// ---- hints ---------------------------------------------------------------------------------

TEST(TableHint, TheHintFlightGoesAndComesBackLeavingTheTableAsItWas) {
    TableFixture t;
    // Without a hint on this deal the key would have nothing to show.
    ASSERT_FALSE(t.Engine().GetHints().empty());
    const std::string before = Drift(t.View(), t.Engine());
    ASSERT_EQ(before, "");
    t.Key('h');
    bool away = false;
    // Waits up to 120 frames for some card to leave its place. Without this, a hint that did
    // nothing would pass the checks for an unchanged table.
    for (int i = 0; i < 120 && !away; ++i) {
        t.harness.StepFrames(1);
        away = Misplaced(t.View()) != "";
    }
    EXPECT_TRUE(away) << "a card flew towards its place";
    t.Settle();
    EXPECT_EQ(Drift(t.View(), t.Engine()), "");
    EXPECT_EQ(Misplaced(t.View()), "");
    for (const auto& [id, card] : t.View().cardsOnStage) {
        // Looks at cards, not bases, whose pile has a base id of -105 or lower, and checks that
        // the flight left none of them closed to touch.
        if (!card->isRoot && card->FirstCard() && card->FirstCard()->Id <= -105) {
            EXPECT_TRUE(card->allowClick()) << "card " << id << " can be touched again";
        }
    }
    EXPECT_FALSE(AnyTurning(t.View()));
}

// ---- auto-finish ------------------------------------------------------------------------------

TEST(TableAutoFinish, TapsTheTableauTopsLeftToRightUntilTheNextDeal) {
    TableFixture t;
    std::vector<std::string> firstPass;
    // The expected calls are written down before the routine starts, in the order GetCardAutoMove
    // gives, because taps may change the tops and their parents.
    for (CardItem* top : t.View().GetCardAutoMove())
        firstPass.push_back("Click " + std::to_string(top->Id) + " " +
                            std::to_string(top->parentCard->Id));
    ASSERT_EQ(firstPass.size(), 7u);
    t.actions.calls.clear();
    t.View().StartRoutine(t.View().AutoMoveCard());
    // Comes to 0.38 seconds: a short start, seven taps at 0.05 seconds apart, and a little to
    // spare.
    t.harness.StepSeconds(0.02 + 7 * 0.05 + 0.01);
    std::vector<std::string> clicks;
    for (const std::string& c : t.actions.calls)
        if (c.rfind("Click", 0) == 0)
            clicks.push_back(c);
    ASSERT_GE(clicks.size(), 7u);
    // The routine goes on after its first pass, so further clicks may already be logged; the first
    // seven are compared.
    clicks.resize(7);
    EXPECT_EQ(clicks, firstPass);
    t.Key('n');
    t.Settle();
    EXPECT_FALSE(t.View().activeAutoMove);
    t.actions.calls.clear();
    // Long enough for about twenty taps at that pace, so a loop that had survived the deal would
    // show itself.
    t.harness.StepSeconds(1.0);
    EXPECT_EQ(Count(t.actions.calls, "Click"), 0) << "the new deal ended the loop";
}
