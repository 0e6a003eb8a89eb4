/*
 * Spaces the cards of one pile by walking its childCard links from the base. A request starts a
 * delayed pass, which counts the views, picks base steps from CardItem::OffSetChildCard, fits them
 * to the free height and then moves the card nodes. The stored length ties these together: a pass
 * whose count equals it changes nothing.
 */
#include "table/BetweenDistanceCard.h"

#include "platform/scene/Node.h"
#include "platform/world/Scene.h"
#include "table/CardItem.h"
#include "table/SmoothMovementManager.h"
#include "table/SolitaireStageViewHelperClass.h"

#include <algorithm>
#include <cmath>

namespace table {

// With steps -40 and -90, 2 closed, 3 open and a card height of 210, the reach is 350. A free
// height of 500 leaves room 290 and factor 0.83, giving about -33 and -75. A free height of 360
// would give an open step of 39, below 44, so open stays at 44, takes 132 of the 150, and the
// closed cards share 18, 9 each.
FanSteps FitFanSteps(FanSteps steps, int closedCount, int openCount, float cardHeight,
                     float freeHeight) {
    const float reach = std::fabs(steps.closed) * static_cast<float>(closedCount) +
                        std::fabs(steps.open) * static_cast<float>(openCount);
    const float room = freeHeight - cardHeight;
    if (reach <= 0 || cardHeight + reach <= freeHeight)
        return steps;
    const float factor = room > 0 ? room / reach : 0.0f;
    const float open = std::fabs(steps.open);
    // The minimum keeps a step that is already tighter than kMinOpenStep from being widened.
    const float floorOpen = std::min(open, kMinOpenStep);
    if (open * factor >= floorOpen)
        return {steps.closed * factor, steps.open * factor};
    // The index of every face-up card stays in view; the face-down cards close up instead.
    const float left = room - floorOpen * static_cast<float>(openCount);
    const float closed =
        closedCount > 0 ? std::clamp(left / static_cast<float>(closedCount), 0.0f,
                                     std::fabs(steps.closed))
                        : 0.0f;
    return {-closed, -floorOpen};
}

void BetweenDistanceCard::OnCloned(const platform::CloneMap&) {
    // The clone begins without a pending pass, so its first request cannot stop a routine
    // belonging to the source.
    pending_ = {};
}

void BetweenDistanceCard::Start() {
    StartRoutine(CountOnce());
}

platform::Routine BetweenDistanceCard::CountOnce() {
    co_await platform::WaitSeconds(1.0);
    // Fills in the count only if no pass has set it, so a later request without resetLength leaves
    // an unchanged pile alone.
    if (length == 0)
        length = static_cast<int>(Views().size());
}

std::vector<CardItem*> BetweenDistanceCard::Views() const {
    std::vector<CardItem*> views;
    auto* base = GetNode().GetComponent<CardItem>();
    for (CardItem* c = base; c; c = c->childCard())
        views.push_back(c);
    return views;
}

void BetweenDistanceCard::CheckDistanceCard(bool resetLength) {
    if (pending_)
        StopRoutine(pending_);
    pending_ = {};
    if (resetLength)
        length = 0;
    if (GetScene())
        pending_ = StartRoutine(Pass());
}

platform::Routine BetweenDistanceCard::Pass() {
    co_await platform::WaitSeconds(0.1);
    // Cleared before the layout, so that a later request does not try to stop a pass that is past
    // its wait.
    pending_ = {};
    LayOut(!view || view->LoadSuccess());
}

void BetweenDistanceCard::LayOut(bool animate) {
    const std::vector<CardItem*> views = Views();
    const int n = static_cast<int>(views.size());
    if (n == length)
        return;
    length = n;
    // Views 0 and 1 are the base and the card lying directly on it; steps begin at view 2, so
    // shorter piles have nothing to space.
    if (n < 3 || views.empty())
        return;
    const CardItem& base = *views.front();
    int closedCount = 0, openCount = 0;
    for (int k = 2; k < n; ++k) {
        const CardItem* card = views[static_cast<std::size_t>(k)];
        // The step depends on the card below as well: a face-up card lying on a face-down one
        // takes the closed step.
        const bool closed = !card->isOppened || (card->parentCard && !card->parentCard->isOppened);
        (closed ? closedCount : openCount) += 1;
    }
    const FanSteps steps = FitFanSteps({base.OffSetChildCard(n, true, upright, ratio),
                                        base.OffSetChildCard(n, false, upright, ratio)},
                                       closedCount, openCount, CardItem::kHeight, freeHeight);
    SmoothMovementManager* motion = view ? view->movementManager : nullptr;
    for (int k = 2; k < n; ++k) {
        CardItem* card = views[static_cast<std::size_t>(k)];
        // Must stay the same test as in the counting loop, or the fitted steps would be applied to
        // a different mix of cards.
        const bool closed = !card->isOppened || (card->parentCard && !card->parentCard->isOppened);
        const float step = closed ? steps.closed : steps.open;
        if (closed)
            card->offsetForAllChilds = {0, step};
        else
            card->offsetForAllChildsOpened = {0, step};
        platform::Node& node = card->rect();
        if (motion && motion->IsFlying(card->Id))
            continue; // its landing asks for a fresh pass
        if (animate && GetScene() && node.LocalPosition() != platform::Vec2{0, step})
            GetScene()->Tweens().MoveAnchored(node, {0, step}, 0.1);
        else
            node.SetLocalPosition({0, step});
    }
}

} // namespace table
