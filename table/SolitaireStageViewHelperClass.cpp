// Index
//   1. the instance, small helpers, copy and teardown
//   2. set-up and the deal
//   3. lookups: card items by id, the top cards
//   4. attach, move, offsets: cards onto piles, move hints, fan spacing
//   5. turning and effects: face up or down, shake, select, blink
//   6. touch callbacks: press, tap, drag, drop, stock, void
//   7. game::ITableView: clearing, open cards, deck picture, dance
//   8. replay of the same deal
//   9. settings and layout: card faces, sizes, screen turns
//  10. auto-finish: the cards that fly home

#include "table/SolitaireStageViewHelperClass.h"

#include "engine/Card.h"
#include "game/IGameHud.h"
#include "platform/Log.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "platform/world/Scene.h"
#include "storage/GameSettings.h"
#include "table/BetweenDistanceCard.h"
#include "table/CardImage.h"
#include "table/CardItem.h"
#include "table/CardItemsDeck.h"
#include "table/CardShakerAnim.h"
#include "table/ImageSettings.h"
#include "table/SaluteAnimator.h"
#include "table/SmoothMovementManager.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace table {

// ---- 1. the instance, small helpers, copy and teardown --------------------------------------

SolitaireStageViewHelperClass* SolitaireStageViewHelperClass::instance = nullptr;

namespace {
constexpr const char* kLog = "table";

// Foundation bases use the ids -101 down to -104; MoveCard relies on this to notice a card
// arriving home.
bool IsFoundationId(int id) {
    return id <= -101 && id >= -104;
}

// Null until settings are loaded, so each caller picks its own fallback.
const storage::GameSettings* Settings() {
    return storage::GameSettings::HasInstance() ? &storage::GameSettings::Instance() : nullptr;
}
} // namespace

// Takes over only the base part and the attach radius. The other members start from their own
// initialisers, not from the source's values, so the copy does not share the source's id map, drag
// or deal.
SolitaireStageViewHelperClass::SolitaireStageViewHelperClass(
    const SolitaireStageViewHelperClass& other)
    : platform::ComponentOf<SolitaireStageViewHelperClass>(other),
      maxRadiusToAttach(other.maxRadiusToAttach) {}

SolitaireStageViewHelperClass::~SolitaireStageViewHelperClass() {
    // Cleared only when it points here, so the end of a copy does not unset the live table.
    if (instance == this)
        instance = nullptr;
}

void SolitaireStageViewHelperClass::OnDestroy() {
    if (instance == this)
        instance = nullptr;
}

// ---- 2. set-up and the deal ------------------------------------------------------------

void SolitaireStageViewHelperClass::Init(
    int /*null_card*/, int deck_stack_holder, const std::vector<int>& foundation_stack_holder,
    const std::vector<int>& tableau_stack_holder,
    const std::vector<SolitaireEngine::Model::Card>& startingCards,
    const game::DealContract& contract) {
    // Must come first: the Refresh inside it fills layout_, whose scale the cards are built with
    // below.
    UpdateViewSettings();
    // The template is active only while the cards are built from it, and is hidden again after the
    // loop.
    originCard->rect().SetActive(true);
    builder.emplace(originCard, &deckContainer->GetNode());
    cardsOnStage[deck_stack_holder] = deckContainer->initDeck(deck_stack_holder);
    cardsOnStage[kWasteId] = deckContainer->initDeckFaceUp(kWasteId);
    // Built at the size the screen has now, whatever it had when the table was made.
    const float scale = ConvertSizeCard(layout_.upright);
    // Runs from the last card to the first, each one laid on the end of the hidden deck, so
    // startingCards[0] ends on top and is dealt first.
    for (std::size_t i = startingCards.size(); i-- > 0;) {
        const auto& c = startingCards[i];
        CardItem* view = builder->BuildNewCardItem(c.Id(), c.IsOpened(), c.Suit(), c.Rank(), scale);
        view->attachListener(this, playTouch);
        if (view->salute)
            view->salute->playCardFound = playCardFound;
        view->openCard(false);
        MoveCard(view, deckContainer->deckHiddenContainer->getChildestCard(), false, nullptr);
        cardsOnStage[c.Id()] = view;
    }
    originCard->rect().SetActive(false);
    // Ids and bases are paired by index and a surplus on either side is ignored. The bases have no
    // suit or rank and keep the scale they already have.
    for (std::size_t i = 0; i < foundation_stack_holder.size() && i < foundationStacks.size();
         ++i) {
        CardItem* base = foundationStacks[i];
        base->initCard(foundation_stack_holder[i], false, -1, -1, base->rect().LocalScale().x);
        cardsOnStage[base->Id] = base;
    }
    for (std::size_t i = 0; i < tableuStacks.size() && i < tableau_stack_holder.size(); ++i) {
        CardItem* base = tableuStacks[i];
        base->initCard(tableau_stack_holder[i], false, -1, -1, base->rect().LocalScale().x);
        cardsOnStage[base->Id] = base;
    }
    // The drop radius is one and a half pile spacings: with piles 100 apart, tops less than 150
    // away can be reached.
    if (tableuStacks.size() >= 2)
        maxRadiusToAttach = 1.5f * platform::Distance(tableuStacks[0]->rect().WorldPosition(),
                                                      tableuStacks[1]->rect().WorldPosition());
    dealContract = contract;
    // A deal left running from an earlier set-up would go on taking cards from the new deck.
    if (dealRoutine_)
        StopRoutine(dealRoutine_);
    dealRoutine_ = {};
    if (isDataInMatch && isDataInMatch()) {
        // The saved game is rebuilt on the dealt table by replaying its steps.
        if (hud)
            hud->VisibleButtonComplete(false);
        DealCardsAtOnce(dealContract);
        return;
    }
    dealRoutine_ = StartRoutine(DealCards(dealContract, 0.0, nullptr));
}

// Coroutine that deals the contract's cards one at a time, kDealStep seconds apart, from the end
// of the hidden deck. The contract and the callback are taken by value so that they outlive the
// caller's copies across the waits. The callback runs one step after the last card set off, which
// does not by itself mean that the card has landed.
platform::Routine SolitaireStageViewHelperClass::DealCards(game::DealContract contract,
                                                           double waitTime,
                                                           std::function<void()> callback) {
    // Stays true across the waits below; RemoveCards resets it when it stops the routine halfway.
    dealing_ = true;
    movementManager->SetMovingSpeed(game::Speed::Deal);
    activeAutoMove = false;
    if (playStartNew)
        playStartNew();
    if (hud) {
        hud->VisibleButtonComplete(false);
        hud->UpdateGameMode();
    }
    if (waitTime > 0)
        co_await platform::WaitSeconds(waitTime);
    if (hud)
        hud->setTrigger(true, nullptr);
    for (const DealStep& step : DealSteps(contract)) {
        CardItem* top = deckContainer->deckHiddenContainer->getChildestCard();
        // An empty deck answers the container itself. Passing null instead makes DealOneCard raise
        // rather than deal the container.
        DealOneCard(top == deckContainer->deckHiddenContainer ? nullptr : top,
                    tableuStacks[step.pile]->getChildestCard(), step.faceUp);
        co_await platform::WaitSeconds(kDealStep);
    }
    if (hud)
        hud->HideTriggers();
    dealing_ = false;
    if (callback)
        callback();
    co_await platform::NextFrame();
}

std::vector<SolitaireStageViewHelperClass::DealStep>
SolitaireStageViewHelperClass::DealSteps(const game::DealContract& contract) const {
    // Pile by pile, each pile's cells from the first row down: "0" a card face down, "1" face
    // up, anything else no card.
    std::vector<DealStep> steps;
    // The contract is indexed row first, but the steps go pile by pile. Rows {"1", "0"} and {" ",
    // "1"} give pile 0 face up, pile 1 face down, then pile 1 face up.
    for (std::size_t i = 0; i < 7 && i < tableuStacks.size(); ++i)
        for (std::size_t j = 0; j < 7; ++j) {
            // A missing row or a short one reads as a blank cell, so a ragged contract simply
            // deals fewer cards.
            const std::string& cell =
                j < contract.size() && i < contract[j].size() ? contract[j][i] : " ";
            if (cell == "0" || cell == "1")
                steps.push_back({i, cell == "1"});
        }
    return steps;
}

void SolitaireStageViewHelperClass::DealOneCard(CardItem* card, CardItem* cardTo, bool isFaceUp) {
    if (!card)
        throw std::logic_error("Card from deck is null!");
    if (card->parentCard)
        card->parentCard->childCardNull();
    // The card turns over on landing, not at the start. ClearAllMoves runs landings as well, so a
    // flight that is cut short still turns its card.
    MoveCard(card, cardTo, true, [card, isFaceUp] {
        if (isFaceUp)
            card->openCardAnim(true);
    });
}

// ---- 3. lookups ---------------------------------------------------------------------------

CardItem* SolitaireStageViewHelperClass::getCardById(int id) const {
    // For ids that must exist: an unknown one raises. FindCardItem is the lookup that answers
    // null.
    auto it = cardsOnStage.find(id);
    if (it == cardsOnStage.end())
        throw std::out_of_range("Can't find card with id " + std::to_string(id));
    return it->second;
}

bool SolitaireStageViewHelperClass::Shown(const CardItem& card) const {
    // On this table, with neither its node nor one above it (up to the table's) hidden or
    // going away.
    for (const platform::Node* n = &card.GetNode(); n; n = n->Parent()) {
        if (!n->ActiveSelf() || n->IsDestroyed())
            return false;
        // Tested after the active check, so a hidden table shows nothing. Running out of parents
        // means the card hangs outside this table.
        if (n == &GetNode())
            return true;
    }
    return false;
}

CardItem* SolitaireStageViewHelperClass::FindCardItem(int id) const {
    // The id map holds every card and, once dealt, every pile base; before the first deal only
    // the bases themselves carry ids.
    CardItem* card = nullptr;
    if (auto it = cardsOnStage.find(id); it != cardsOnStage.end()) {
        card = it->second;
    } else {
        for (const std::vector<CardItem*>* row : {&foundationStacks, &tableuStacks})
            for (CardItem* base : *row)
                if (!card && base && base->Id == id)
                    card = base;
        for (CardItem* base : {stockStack, containerStack})
            if (!card && base && base->Id == id)
                card = base;
    }
    // The template card is not in play, so it is treated like a hidden or unknown one.
    return card && card != originCard && Shown(*card) ? card : nullptr;
}

// An empty pile contributes its own base, which is what lets a card be dropped on it.
std::vector<CardItem*> SolitaireStageViewHelperClass::getChildestCardsInStage() const {
    std::vector<CardItem*> tops;
    for (CardItem* base : foundationStacks)
        tops.push_back(base->getChildestCard());
    for (CardItem* base : tableuStacks)
        tops.push_back(base->getChildestCard());
    return tops;
}

// Lists the possible drop targets for a card, nearest first. With a radius of 150, tops at
// distances 90, 150 and 40 give the ones at 40 and 90, since the limit itself is excluded.
std::vector<int> SolitaireStageViewHelperClass::getNearestCards(CardItem* card) const {
    struct Near {
        float d;
        int id;
    };
    std::vector<Near> near;
    // Comparing roots leaves out the whole pile the card still belongs to, including the card
    // itself when it is on top.
    const int ownPile = card->getRootCard()->Id;
    const platform::Vec2 at = card->rect().WorldPosition();
    for (CardItem* top : getChildestCardsInStage()) {
        if (top->getRootCard()->Id == ownPile)
            continue;
        const float d = platform::Distance(top->rect().WorldPosition(), at);
        if (d < maxRadiusToAttach)
            near.push_back({d, top->Id});
    }
    // Equal distances keep the order of collection: foundations first, then left to right.
    std::stable_sort(near.begin(), near.end(),
                     [](const Near& a, const Near& b) { return a.d < b.d; });
    std::vector<int> ids;
    for (const Near& n : near)
        ids.push_back(n.id);
    return ids;
}

// ---- 4. attach, move, offsets -------------------------------------------------------------

void SolitaireStageViewHelperClass::attachCard(CardItem* card, CardItem* cardTo) {
    // Checked before anything changes, so a refusal leaves both cards as they were. Attaching a
    // card again to the parent it already has is allowed.
    if (ableToAttachBack && cardTo->childCard() && cardTo->childCard() != card)
        throw std::logic_error("Can't attach card id " + std::to_string(card->Id) + " to card id " +
                               std::to_string(cardTo->Id) + ". It already contains a card!");
    // The old parent is emptied only if it still points at this card; DealOneCard, for one, has
    // already cut that link.
    if (card->parentCard && card->parentCard->childCard() == card)
        card->parentCard->childCardNull();
    if (card->rect().Parent() != &cardTo->rect()) {
        // A shake still under way would put the card back on its old place when it ends.
        if (auto* shaker = card->GetNode().GetComponent<CardShakerAnim>())
            shaker->Stop();
        // Nodes nest the way the cards do, so moving one card carries the stack lying on it.
        card->rect().SetParent(cardTo->rect(), true);
    }
    SetTopLayerFor(cardTo);
    cardTo->setChildCard(card);
    card->parentCard = cardTo;
    if (deckContainer)
        deckContainer->updateDeckOffsets(true);
}

// Takes a card out of its pile and hangs its node under t. The link to the card's own child is
// left for the caller to cut, as MoveToHeap does.
void SolitaireStageViewHelperClass::attachCard(CardItem* card, platform::Node& t) {
    if (card->parentCard && card->parentCard->childCard() == card)
        card->parentCard->childCardNull();
    card->parentCard = nullptr;
    card->rect().SetParent(t, true);
}

void SolitaireStageViewHelperClass::SetTopLayerFor(CardItem* card) {
    // Sibling order counts only within one parent, so the pile is raised by its root and not by
    // the card itself.
    card->getRootCard()->rect().SetAsLastSibling();
}

// The place of a card relative to the one beneath it. On a pile base it lies exactly on the base;
// on another card the step depends on whether that card is face up or face down.
platform::Vec2 SolitaireStageViewHelperClass::GetOffset(const CardItem* cardTo) const {
    if (!cardTo || cardTo->isRoot)
        return {0, 0};
    return cardTo->isOppened ? cardTo->offsetForAllChildsOpened : cardTo->offsetForAllChilds;
}

// Links first and moves afterwards: on return the chain and the node tree are final, while the
// card may still be flying. The callback runs only from a landing, so a card placed at once
// returns without calling it.
void SolitaireStageViewHelperClass::MoveCard(CardItem* cardFrom, CardItem* cardTo, bool animation,
                                             std::function<void()> callback) {
    const bool effects = Settings() && Settings()->isEffectSet;
    // Must be worked out before attachCard. Afterwards cardFrom has the same root as cardTo, and
    // an arrival on a foundation could no longer be told from a move within one.
    const bool salute = effects && !IsFoundationId(cardFrom->getRootCard()->Id) &&
                        IsFoundationId(cardTo->getRootCard()->Id);
    attachCard(cardFrom, cardTo);
    // Fan steps are handed down the chain, so a card takes on the spacing of the pile it joins and
    // passes it to the next card laid on it.
    cardFrom->offsetForAllChilds = cardTo->offsetForAllChilds;
    cardFrom->offsetForAllChildsOpened = cardTo->offsetForAllChildsOpened;
    if (!animation || Restoring()) {
        // Placed at once: a flight still under way would put it back where it was going.
        movementManager->Cancel(cardFrom->Id);
        setOffset(cardFrom, cardTo, GetOffset(cardTo));
        selectedEffectStack(cardFrom, false);
        if (animation) {
            // A flight that was skipped still leaves the card as its landing would.
            if (cardFrom->FirstCard() && cardFrom->FirstCard()->Id == kWasteId)
                deckContainer->updateDeckOffsets(false);
            else
                cardFrom->setAllowClick(true);
        }
        return;
    }
    // The card already belongs to the destination pile here, so this raises that pile above the
    // ones the card flies over.
    SetTopLayerFor(cardFrom);
    const platform::Vec2 offset = GetOffset(cardTo);
    movementManager->Move(
        cardFrom->Id, cardFrom->rect(), cardTo->rect(), offset,
        [this, cardFrom, offset, salute, callback] {
            // The landing sets the place itself because ClearAllMoves runs it without having flown
            // the card there.
            setOffset(cardFrom, nullptr, offset);
            // The pile it landed in lays its fan out again with it in place.
            if (auto* fan = cardFrom->getRootCard()->GetNode().GetComponent<BetweenDistanceCard>())
                fan->CheckDistanceCard(true);
            // A card in the waste is handed to the deck container and is not made clickable here;
            // elsewhere it can be clicked again.
            if (cardFrom->FirstCard() && cardFrom->FirstCard()->Id == kWasteId)
                deckContainer->updateDeckOffsets(false);
            else
                cardFrom->setAllowClick(true);
            if (salute)
                cardFrom->showSalute();
            selectedEffectStack(cardFrom, false);
            if (callback)
                callback();
        });
}

// Flies a card to the suggested place and then puts it back. The chain is not touched, so the card
// keeps its parent throughout, and clicks are off until the landing.
void SolitaireStageViewHelperClass::ShowMoveHint(CardItem* cardFrom, CardItem* cardTo, CardItem*) {
    cardFrom->setAllowClick(false);
    selectedEffectStack(cardFrom, true);
    SetTopLayerFor(cardFrom);
    const platform::Vec2 offset = GetOffset(cardTo);
    // If MoveCard takes over this flight, its landing replaces this one and switches the highlight
    // off in its place.
    movementManager->Move(cardFrom->Id, cardFrom->rect(), cardTo->rect(), offset, [this, cardFrom] {
        // The parent is looked up on landing, so the card goes back to whichever one it has by
        // then.
        cardFrom->rect().SetLocalPosition(GetOffset(cardFrom->getParentCard()));
        selectedEffectStack(cardFrom, false);
        if (cardFrom->FirstCard() && cardFrom->FirstCard()->Id == kWasteId)
            deckContainer->updateDeckOffsets(false);
        else
            cardFrom->setAllowClick(true);
    });
}

void SolitaireStageViewHelperClass::setOffset(CardItem* cardFrom, CardItem*,
                                              platform::Vec2 offset) {
    cardFrom->rect().SetLocalPosition(offset);
    // A card that changed piles alters the length of both, so the tableau fans are fitted again.
    SetDistanceBetweenCard(false);
}

// Brings a card to its proper place under its present parent, by flight or at once. Placing at
// once cancels a flight first, or the next Update would carry the card away again.
void SolitaireStageViewHelperClass::updateOffset(CardItem* cardFrom, bool anim) {
    CardItem* parent = cardFrom->getParentCard();
    const platform::Vec2 offset = GetOffset(parent);
    if (!anim || !parent || Restoring()) {
        movementManager->Cancel(cardFrom->Id);
        cardFrom->rect().SetLocalPosition(offset);
        return;
    }
    // Being on the spot is not enough: a card that is still registered as flying could be passing
    // through, so it is redirected.
    if (cardFrom->rect().LocalPosition() == offset && !movementManager->IsFlying(cardFrom->Id))
        return; // already there
    // The landing puts the card on its place, so finishing every flight at once never
    // leaves it between stock and waste.
    movementManager->Move(cardFrom->Id, cardFrom->rect(), parent->rect(), offset, [this, cardFrom] {
        cardFrom->rect().SetLocalPosition(GetOffset(cardFrom->getParentCard()));
    });
}

void SolitaireStageViewHelperClass::SetDistanceBetweenCard(bool resetLength) {
    for (CardItem* base : tableuStacks)
        if (auto* fan = base->GetNode().GetComponent<BetweenDistanceCard>())
            fan->CheckDistanceCard(resetLength);
}

// ---- 5. turning and effects ----------------------------------------------------------------

void SolitaireStageViewHelperClass::TurnCard(CardItem* card, bool isOpen) {
    // Only a closed card being opened outside a restore is animated; closing a card and opening an
    // open one take effect at once.
    if (card->isOppened || !isOpen || Restoring())
        card->openCard(isOpen);
    else
        card->openCardAnim(true);
}

void SolitaireStageViewHelperClass::ShakeCard(CardItem* card) {
    // A null card and a card without the component raise the same error.
    auto* shaker = card ? card->GetNode().GetComponent<CardShakerAnim>() : nullptr;
    if (!shaker)
        throw std::logic_error("Can't find shaker anim");
    shaker->Shake();
}

void SolitaireStageViewHelperClass::selectedEffectStack(CardItem* card, bool b) {
    if (!card)
        throw std::logic_error("Can't highlight card is null!");
    // Covers the card and everything lying on it, because a stack is picked up as one.
    for (CardItem* c = card; c; c = c->childCard())
        c->enableSelectedEffect(b);
}

void SolitaireStageViewHelperClass::blinkStack(CardItem* card, bool b) {
    if (!card)
        throw std::logic_error("Can't blink card is null!");
    for (CardItem* c = card; c; c = c->childCard()) {
        c->enableBlinkEffect(b);
        // Only cards that are switched on are recorded; this list is how UnblinkAll finds them
        // later.
        if (b)
            blinkCards.push_back(c);
    }
}

void SolitaireStageViewHelperClass::UnblinkAll() {
    // blinkStack raises on null, so a list holding a null entry is dropped as a whole and logged.
    if (std::find(blinkCards.begin(), blinkCards.end(), nullptr) != blinkCards.end()) {
        blinkCards.clear();
        platform::LogError(kLog, "Detected null reference in blink cards. List forced cleared!");
    }
    std::vector<CardItem*> marked;
    // The marks are swapped out first, so the loop walks a list that nothing else changes.
    marked.swap(blinkCards);
    for (CardItem* c : marked)
        blinkStack(c, false);
    blinkCards.clear();
}

// ---- 6. touch callbacks -----------------------------------------------------------------------

void SolitaireStageViewHelperClass::pressByCard(CardItem* card) {
    if (manager)
        manager->OnClickAnywhere();
    SetTopLayerFor(card);
    // This highlight is taken off by clickByCard, or by MoveCard once the card is placed.
    if (card->isOppened)
        selectedEffectStack(card, true);
}

void SolitaireStageViewHelperClass::clickByCard(CardItem* card) {
    if (!card->isOppened)
        return;
    selectedEffectStack(card, false);
    // The manager is told both the card and what it lies on; a card without a parent is in no
    // pile, so nothing is reported.
    if (manager && card->parentCard)
        manager->OnClickCard(card->Id, card->parentCard->Id);
}

void SolitaireStageViewHelperClass::startDragCard(CardItem* card) {
    // Ends any earlier drag first, so at most one card follows the finger, and a refused card
    // leaves no old drag behind.
    ClearDrag();
    if (!card->isOppened || !card->parentCard)
        return;
    card->setAllowClick(false);
    dragged_ = card->rect().Ref();
    dragParentId_ = card->getParentCard() ? card->getParentCard()->Id : card->parentCard->Id;
    // The anchor is set on the card before following starts; otherwise the card would set off
    // towards the spot where the last drag ended.
    if (touchPoint)
        touchPoint->SetWorldPosition(card->rect().WorldPosition());
    grabOffset_ = {};
    grabSet_ = false;
    movementManager->Follow(&card->rect());
    if (hud)
        hud->setTrigger(false, nullptr);
}

// The drag is held as a node reference, so a card whose node has gone reads as null here.
CardItem* SolitaireStageViewHelperClass::DraggedCard() const {
    platform::Node* node = dragged_.Get();
    return node ? node->GetComponent<CardItem>() : nullptr;
}

void SolitaireStageViewHelperClass::dragCard(platform::Vec2 position) {
    CardItem* card = DraggedCard();
    if (!card || !touchPoint)
        return;
    if (!grabSet_) {
        // The card keeps the place under the finger where it was picked up.
        grabOffset_ = card->rect().WorldPosition() - position;
        grabSet_ = true;
    }
    // Only the anchor moves here; the movement manager's Update pulls the card after it. A card at
    // (100, 200) grabbed at (110, 190) has the offset (-10, 10), so a finger at (150, 190) puts
    // the anchor at (140, 200).
    touchPoint->SetWorldPosition(position + grabOffset_);
}

void SolitaireStageViewHelperClass::endDragCard(CardItem* card) {
    // Only the card whose drag began in this gesture may be dropped, with the parent it
    // had then.
    if (!card || DraggedCard() != card || !card->isOppened) {
        // A dragged card that has been closed meanwhile still ends its drag, while a call for some
        // other card leaves the running drag alone.
        if (DraggedCard() == card)
            ClearDrag();
        return;
    }
    // Copied out because ClearDrag sets it to zero.
    const int parentId = dragParentId_;
    ClearDrag();
    card->setAllowClick(true);
    // Measured from where the card was let go: ClearDrag stops the following but does not move the
    // card.
    const std::vector<int> near = getNearestCards(card);
    if (manager)
        manager->OnDropCard(card->Id, parentId, near, card);
}

// Ends a drag without dropping the card. It may be called with no drag under way, as
// startDragCard, RemoveCards and Reset do.
void SolitaireStageViewHelperClass::ClearDrag() {
    if (CardItem* card = DraggedCard())
        card->setAllowClick(true);
    if (movementManager)
        movementManager->Follow(nullptr);
    // Must be tested before dragged_ is emptied below. It closes what startDragCard opened with
    // setTrigger, and leaves the triggers of a running deal alone when nothing is dragged.
    if (hud && dragged_)
        hud->HideTriggers();
    dragged_ = {};
    dragParentId_ = 0;
    grabOffset_ = {};
    grabSet_ = false;
}

void SolitaireStageViewHelperClass::pressOnStock() {
    if (deckContainer)
        deckContainer->OnStockPressed();
}

void SolitaireStageViewHelperClass::pressByVoid() {
    if (manager)
        manager->OnClickAnywhere();
}

void SolitaireStageViewHelperClass::pressByDeck() {
    if (manager)
        manager->OnClickAnywhere();
}

// ---- 7. game::ITableView ---------------------------------------------------------------------

void SolitaireStageViewHelperClass::RemoveCards() {
    // Takes the dealt cards off the table and keeps the pile bases. Drag, deal and flights are
    // ended first, because each of them refers to cards that are about to be destroyed.
    ClearDrag();
    if (dealRoutine_)
        StopRoutine(dealRoutine_);
    dealRoutine_ = {};
    dealing_ = false;
    activeAutoMove = false;
    // Cleared directly and not through ClearAllMoves, so no landing runs on a card that is being
    // removed.
    movementManager->cardsOnMoving.clear();
    blinkCards.clear();
    std::vector<CardItem*> cards;
    for (auto& [id, card] : cardsOnStage) {
        if (card->isRoot) {
            card->childCardNull();
            continue;
        }
        cards.push_back(card);
    }
    // All links are cut in a pass of their own, before the first node is destroyed.
    for (CardItem* card : cards) {
        card->parentCard = nullptr;
        card->childCardNull();
    }
    for (CardItem* card : cards)
        card->GetNode().Destroy();
    // This drops the bases' entries too. Init registers them again, and until then FindCardItem
    // searches the bases directly.
    cardsOnStage.clear();
    SetDistanceBetweenCard(true);
}

void SolitaireStageViewHelperClass::ResetView() {
    platform::LogInfo(kLog, "ResetView");
    blinkCards.clear();
    if (hud)
        hud->SetSolutionLayout(false);
    // Flights are finished rather than dropped, so callbacks waiting on a landing still run.
    movementManager->ClearAllMoves();
}

bool SolitaireStageViewHelperClass::IsItemOpen(int id) const {
    const CardItem* item = FindCardItem(id);
    // Pile bases count as not open, and so do hidden and unknown cards, for which the lookup gives
    // null.
    return item && !item->isRoot && item->isOppened;
}

void SolitaireStageViewHelperClass::SetDeckImage(bool canRecycle) {
    if (deckContainer)
        deckContainer->SetDeckImage(canRecycle);
}

void SolitaireStageViewHelperClass::ShowDance(std::function<void()> onFinished) {
    // The celebration itself is not on the table yet: the game goes straight on.
    if (onFinished)
        onFinished();
}

// ---- 8. replay of the same deal ------------------------------------------------------------

void SolitaireStageViewHelperClass::Reset(const std::vector<int>& originCards,
                                          std::function<void()> callback) {
    // Deals the same game again with the existing cards: they are unlinked, stacked in the given
    // order and dealt by the remembered contract. Each id must already be on the table, since
    // getCardById raises for others.
    ClearDrag();
    // Landings read parents and roots, so they have to run before MoveToHeap cuts those links.
    movementManager->ClearAllMoves();
    if (dealRoutine_)
        StopRoutine(dealRoutine_);
    MoveToHeap();
    MoveToDeck(originCards);
    SetActiveCards(true);
    dealRoutine_ = StartRoutine(DealCards(dealContract, 0.0, std::move(callback)));
}

void SolitaireStageViewHelperClass::SetActiveCards(bool isActive) {
    for (auto& [id, card] : cardsOnStage)
        if (!card->isRoot)
            card->GetNode().SetActive(isActive);
}

void SolitaireStageViewHelperClass::MoveToHeap() {
    for (auto& [id, card] : cardsOnStage) {
        if (card->isRoot) {
            card->childCardNull();
            continue;
        }
        // Each card is hung directly under the background, so none stays nested in another while
        // the piles are taken apart.
        attachCard(card, bg->GetNode());
        card->openCard(false);
        // Parked far to the side until MoveToDeck lays the card on the deck.
        card->rect().SetLocalPosition({10000, 0});
        card->childCardNull();
        card->parentCard = nullptr;
    }
}

void SolitaireStageViewHelperClass::MoveToDeck(const std::vector<int>& originCardsOrder) {
    // Stacks from the last id to the first, as Init does: {5, 9, 2} is laid down as 2, 9, 5, and
    // card 5 is dealt first.
    for (std::size_t i = originCardsOrder.size(); i-- > 0;)
        MoveCard(getCardById(originCardsOrder[i]),
                 deckContainer->deckHiddenContainer->getChildestCard(), false, nullptr);
}

// ---- 9. settings and layout --------------------------------------------------------------

void SolitaireStageViewHelperClass::UpdateViewSettings() {
    const storage::GameSettings* s = Settings();
    if (bg && ImageSettings::HasInstance()) {
        const ImageSettings& pictures = ImageSettings::Instance();
        // Without loaded settings the first background is used.
        const int index = s ? s->visualPlayBackgroundSet : 0;
        bg->SetSprite(ImageSettings::Pick(
            layout_.upright ? pictures.backgroundPortrait : pictures.background, index));
    }
    bool anyCard = false;
    for (auto& [id, card] : cardsOnStage) {
        if (!card->isRoot) {
            card->UpdateCardBack();
            anyCard = true;
        }
    }
    // With no dealt cards on the table, the template takes the chosen back instead.
    if (!anyCard && originCard)
        originCard->UpdateCardBack();
    if (hud && s)
        hud->SetBarsVisibility(s->isMoveTimeSet, s->isMoveTimeSet, s->isScoreSet);
    Refresh();
}

void SolitaireStageViewHelperClass::ChangeCardFace() {
    for (auto& [id, card] : cardsOnStage) {
        if (card->isRoot || !card->GetNode().ActiveInHierarchy())
            continue;
        // A card's rank starts at 1 while the face pictures count from 0, so an ace, rank 1, is
        // passed as 0.
        if (auto* face = card->GetNode().GetComponent<CardImage>())
            face->SetCard(card->Suit, card->Rank - 1);
    }
}

float SolitaireStageViewHelperClass::RatioResolution() const {
    const platform::Vec2 size = GetScene() ? GetScene()->ScreenSize() : platform::Vec2{1080, 2340};
    // Long side over short side, so turning the screen does not change it: 1080 by 2340 gives
    // about 2.17 either way. The floor of 1 avoids dividing by zero.
    return std::max(size.x, size.y) / std::max(1.0f, std::min(size.x, size.y));
}

float SolitaireStageViewHelperClass::ConvertSizeCard(bool) const {
    // The argument has no effect, because Refresh has already chosen the scale for the current
    // screen.
    return layout_.scale;
}

void SolitaireStageViewHelperClass::LateUpdate(double) {
    // Asked again every frame, because a card in flight or under the finger changes what it covers
    // as it moves.
    for (const auto& [id, card] : cardsOnStage)
        if (card && !card->isRoot)
            card->SetCovered(card->CoveredByChild());
}

void SolitaireStageViewHelperClass::OnScreenResized(platform::Vec2) {
    UpdateViewSettings();
}

void SolitaireStageViewHelperClass::Refresh() {
    // Without a scene there is no screen size to work from, so the layout stays as it was.
    if (!GetScene())
        return;
    const platform::Vec2 screen = GetScene()->ScreenSize();
    // With no callback the whole screen counts as usable.
    const platform::RectI safe =
        safeArea ? safeArea()
                 : platform::RectI{0, 0, static_cast<int>(screen.x), static_cast<int>(screen.y)};
    // The callback takes precedence over the stored setting; with neither, the layout is
    // right-handed.
    const bool left = leftHanded ? leftHanded() : (Settings() && Settings()->isHandSet);
    layout_ = ComputeTableLayout(screen, safe, left, tableFloor ? tableFloor() : -1.0f);
    const platform::Vec2 scale{layout_.scale, layout_.scale};
    auto place = [&](CardItem* base, platform::Vec2 at) {
        if (!base)
            return;
        base->rect().SetAnchoredPosition(at);
        base->rect().SetLocalScale(scale);
    };
    for (std::size_t i = 0; i < tableuStacks.size() && i < 7; ++i) {
        place(tableuStacks[i], layout_.tableau[i]);
        if (auto* fan = tableuStacks[i]->GetNode().GetComponent<BetweenDistanceCard>()) {
            // These values are only stored here; the SetDistanceBetweenCard call at the end makes
            // the fans use them.
            fan->freeHeight = layout_.tableauFreeHeight;
            fan->upright = layout_.upright;
            fan->ratio = layout_.ratio;
        }
    }
    for (std::size_t i = 0; i < foundationStacks.size() && i < 4; ++i)
        place(foundationStacks[i], layout_.foundations[i]);
    place(stockStack, layout_.stock);
    place(containerStack, layout_.waste);
    // Loose and parked cards take the new size too (attached ones follow their base).
    for (auto& [id, card] : cardsOnStage)
        if (!card->isRoot && !card->parentCard)
            card->rect().SetLocalScale(scale);
    if (originCard)
        originCard->rect().SetLocalScale(scale);
    // The same one and a half spacings as in Init, taken from the new layout so that the drop
    // reach follows the card size.
    if (tableuStacks.size() >= 2)
        maxRadiusToAttach = 1.5f * platform::Distance(layout_.tableau[0], layout_.tableau[1]);
    SetDistanceBetweenCard(true);
}

// ---- 10. auto-finish --------------------------------------------------------------------------

std::vector<CardItem*> SolitaireStageViewHelperClass::GetCardAutoMove() const {
    std::vector<CardItem*> tops;
    for (CardItem* base : tableuStacks) {
        CardItem* top = base->getChildestCard();
        // An empty pile answers its own base, which is not a card that can be tapped.
        if (top != base)
            tops.push_back(top);
    }
    return tops;
}

// Taps the top card of each tableau pile, round after round, and leaves it to the manager what a
// tap does. The loop does not stop by itself when the piles are empty; it runs until
// activeAutoMove is cleared, as DealCards and RemoveCards do.
platform::Routine SolitaireStageViewHelperClass::AutoMoveCard() {
    activeAutoMove = true;
    while (activeAutoMove) {
        cardItemAutoMove = GetCardAutoMove();
        // This wait also hands control back when there are no cards to tap; without it the loop
        // would spin inside one frame.
        co_await platform::WaitSeconds(0.02);
        // A local copy, so the list being walked stays the same across the waits even if the
        // member changes.
        const std::vector<CardItem*> taps = cardItemAutoMove;
        for (CardItem* card : taps) {
            co_await platform::WaitSeconds(0.05);
            // Checked after the wait and before the card is used, because RemoveCards may have
            // destroyed the cards in the meantime and clears this flag when it does.
            if (!activeAutoMove)
                co_return;
            if (playTouch)
                playTouch();
            clickByCard(card);
        }
    }
}

} // namespace table
