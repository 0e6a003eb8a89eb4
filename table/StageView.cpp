/*
 * Turns commands that name cards by id into calls on the table view and the stock controller. Card
 * commands check their ids with hasCardById and throw std::out_of_range for an unknown one, while
 * the two deck commands do nothing until the view reports LoadSuccess. The adapter built last is
 * reachable through the static instance pointer.
 */
#include "table/StageView.h"

#include "table/CardItem.h"
#include "table/CardItemsDeck.h"
#include "table/SolitaireStageViewHelperClass.h"

#include <stdexcept>

namespace table {

StageView* StageView::instance = nullptr;

namespace {
[[noreturn]] void Missing() {
    throw std::out_of_range("can't find card!");
}
} // namespace

StageView::StageView(SolitaireStageViewHelperClass* view, CardItemsDeck* deck)
    : view(view), cardsDeck(deck) {
    // The newest adapter takes the pointer over, even while an older one is still alive.
    instance = this;
}

StageView::~StageView() {
    // An older adapter destroyed after a newer one was built must leave the newer one registered,
    // hence the comparison.
    if (instance == this)
        instance = nullptr;
}

void StageView::Init(int null_card, int deck_stack_holder,
                     const std::vector<int>& foundation_stack_holder,
                     const std::vector<int>& tableau_stack_holder,
                     const std::vector<SolitaireEngine::Model::Card>& startingCards,
                     const game::DealContract& dealContract) {
    view->Init(null_card, deck_stack_holder, foundation_stack_holder, tableau_stack_holder,
               startingCards, dealContract);
    // Runs once view->Init has returned; TableWiring uses it to hand the engine's rules their
    // table reads.
    if (onInit)
        onInit();
}

void StageView::Restart(const std::vector<int>& list, std::function<void()> callback) {
    view->Reset(list, std::move(callback));
}

void StageView::MoveCard(int id, int destination_id, bool animation, bool move_back_to_parent) {
    // Both ids are checked before either is looked up, so a bad one throws before anything moves.
    if (!view->hasCardById(id) || !view->hasCardById(destination_id))
        Missing();
    CardItem* card = view->getCardById(id);
    CardItem* destination = view->getCardById(destination_id);
    // The hint path passes the card's current parentCard and ignores the animation flag.
    if (move_back_to_parent)
        view->ShowMoveHint(card, destination, card->parentCard);
    else
        view->MoveCard(card, destination, animation, nullptr);
}

void StageView::TurnCard(int id, bool isOpen) {
    if (!view->hasCardById(id))
        Missing();
    view->TurnCard(view->getCardById(id), isOpen);
}

void StageView::ShakeCard(int id) {
    if (!view->hasCardById(id))
        Missing();
    view->ShakeCard(view->getCardById(id));
}

void StageView::BlinkCard(int id) {
    if (!view->hasCardById(id))
        Missing();
    if (CardItem* card = view->FindCardItem(id))
        view->ShakeCard(card);
}

void StageView::UnblinkAll() {
    view->UnblinkAll();
}

int StageView::ShiftDeck(bool forward) {
    // Returns 0 without asking the deck while the load is unfinished.
    if (!view->LoadSuccess())
        return 0;
    return cardsDeck->ShiftDeck(forward);
}

void StageView::TurnDeck(bool forward) {
    if (!view->LoadSuccess())
        return;
    cardsDeck->TurnDeck(forward);
}

} // namespace table
