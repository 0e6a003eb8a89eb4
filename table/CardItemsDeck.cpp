/*
 * Runs the stock and the waste as two chains of cards, each hanging from a base card by child
 * links. A press on the stock goes to the manager, while ShiftDeck moves one card and TurnDeck a
 * whole pile between the chains. Both detach a card from its old parent before the view moves it.
 * Counting, fanning and touch rights are worked out from the chains on each call, with no separate
 * tally to keep in step.
 */
#include "table/CardItemsDeck.h"

#include "game/ICardActions.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "table/CardItem.h"
#include "table/SmoothMovementManager.h"
#include "table/SolitaireStageViewHelperClass.h"

#include <stdexcept>
#include <vector>

namespace table {

CardItemsDeck* CardItemsDeck::instance = nullptr;

void CardItemsDeck::OnDestroy() {
    // Only the registered controller clears the pointer, so destroying an older one leaves a newer
    // one in place.
    if (instance == this)
        instance = nullptr;
}

CardItem* CardItemsDeck::initDeck(int containerId) {
    // A base has no suit or rank, hence -1 for both, and it passes its own current scale.
    deckHiddenContainer->initCard(containerId, false, -1, -1,
                                  deckHiddenContainer->rect().LocalScale().x);
    return deckHiddenContainer;
}

CardItem* CardItemsDeck::initDeckFaceUp(int containerId) {
    deckOpenedContainer->initCard(containerId, false, -1, -1,
                                  deckOpenedContainer->rect().LocalScale().x);
    return deckOpenedContainer;
}

int CardItemsDeck::StockCount() const {
    int n = 0;
    // Counting starts at the base's child, so the base itself is not counted and a missing base
    // gives 0.
    for (CardItem* c = deckHiddenContainer ? deckHiddenContainer->childCard() : nullptr; c;
         c = c->childCard())
        ++n;
    return n;
}

int CardItemsDeck::WasteCount() const {
    int n = 0;
    for (CardItem* c = deckOpenedContainer ? deckOpenedContainer->childCard() : nullptr; c;
         c = c->childCard())
        ++n;
    return n;
}

int CardItemsDeck::ShiftDeck(bool direction_forward) {
    view->movementManager->ClearAllMoves();
    CardItem* card = nullptr;
    CardItem* target = nullptr;
    if (direction_forward) {
        if (!deckHiddenContainer->hasChildCard())
            throw std::logic_error("Can't shift deck forward. Deck is empty.");
        card = deckHiddenContainer->getChildestCard();
        target = deckOpenedContainer ? deckOpenedContainer->getChildestCard() : nullptr;
    } else {
        card = deckOpenedContainer->getChildestCard();
        target = deckHiddenContainer ? deckHiddenContainer->getChildestCard() : nullptr;
        // An empty waste gives back its own base here; the base must not be moved, so this ends in
        // the throw below.
        if (card == deckOpenedContainer)
            card = nullptr;
    }
    if (!card || !target)
        throw std::logic_error("Can't find card for shift");
    if (card->parentCard)
        card->parentCard->childCardNull();
    if (!card->isRoot)
        card->openCard(direction_forward);
    view->MoveCard(card, target, true, nullptr);
    return card->Id;
}

void CardItemsDeck::TurnDeck(bool forward) {
    const bool stockEmpty = !deckHiddenContainer->hasChildCard();
    const bool wasteEmpty = !deckOpenedContainer->hasChildCard();
    // Forward needs an empty stock and a filled waste, backward the opposite; two empty or two
    // filled piles throw.
    if (forward ? !(stockEmpty && !wasteEmpty) : !(!stockEmpty && wasteEmpty))
        throw std::logic_error("Can't turn deck. Decks aren't ready yet!");
    CardItem* from = forward ? deckOpenedContainer : deckHiddenContainer;
    CardItem* to = forward ? deckHiddenContainer : deckOpenedContainer;
    // Cards leave from the top, so a waste of A, B, C with C on top gives up C first and A last.
    // Cutting the parent's child link shortens the chain, which is what ends the loop.
    while (from->hasChildCard()) {
        CardItem* card = from->getChildestCard();
        card->parentCard->childCardNull();
        card->openCard(!forward);
        view->MoveCard(card, to->getChildestCard(), false, nullptr);
    }
    // Only a backward turn fills the waste, so only then are its offsets and touch rights set
    // anew.
    if (!forward)
        updateDeckOffsets(false);
    view->movementManager->ClearAllMoves();
}

void CardItemsDeck::updateDeckOffsets(bool anim) {
    if (!deckOpenedContainer || !view)
        return;
    std::vector<CardItem*> waste;
    for (CardItem* c = deckOpenedContainer->childCard(); c; c = c->childCard())
        waste.push_back(c);
    const std::size_t n = waste.size();
    // With five cards, indexes 2, 3 and 4 get the fan offset and 0 and 1 get none. As i stays
    // below n, the unsigned subtraction cannot wrap.
    for (std::size_t i = 0; i < n; ++i)
        waste[i]->offsetForAllChildsOpened =
            (n - 1 - i) <= 2 ? platform::Vec2{kWasteFan, 0} : platform::Vec2{0, 0};
    for (CardItem* card : waste)
        view->updateOffset(card, anim);
    enableOnlyLast();
}

void CardItemsDeck::enableOnlyLast() {
    CardItem* top = nullptr;
    for (CardItem* c = deckOpenedContainer->childCard(); c; c = c->childCard()) {
        c->setAllowClick(false);
        top = c;
    }
    if (top)
        top->setAllowClick(true);
}

void CardItemsDeck::SetDeckImage(bool b) {
    if (image)
        image->SetSprite(b ? sprire_refresh : sprire_lock);
}

void CardItemsDeck::OnStockPressed() {
    view->pressByDeck();
    if (!manager)
        return;
    // Cards left mean a draw; an empty stock asks the manager for a turn, after running moves are
    // cleared.
    if (deckHiddenContainer->hasChildCard()) {
        manager->OnClickDeck();
    } else {
        view->movementManager->ClearAllMoves();
        manager->OnTurnDeck();
    }
}

} // namespace table
