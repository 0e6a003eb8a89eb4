// The saved game's side of the table view: the dealt table laid at once for a
// saved game to be rebuilt on, the snapshot of every pile, and the settling of
// the cards once the rebuild is done.

#include "table/SolitaireStageViewHelperClass.h"

#include "storage/SavedGameCheck.h"
#include "table/BetweenDistanceCard.h"
#include "table/CardItem.h"
#include "table/CardItemsDeck.h"
#include "table/SmoothMovementManager.h"

namespace table {

void SolitaireStageViewHelperClass::DealCardsAtOnce(const game::DealContract& contract) {
    CardItem* stock = deckContainer->deckHiddenContainer;
    for (const DealStep& step : DealSteps(contract)) {
        CardItem* top = stock->getChildestCard();
        if (top == stock)
            throw std::logic_error("Card from deck is null!");
        top->parentCard->childCardNull();
        MoveCard(top, tableuStacks[step.pile]->getChildestCard(), false, nullptr);
        top->openCard(step.faceUp);
        top->setAllowClick(true);
    }
    SetDistanceBetweenCard(true);
}

namespace {

storage::DataCardResumeGroup Snapshot(const CardItem* base, bool faceDown) {
    storage::DataCardResumeGroup group{base->Id, {{base->Id, 0, 0, false}}};
    for (const CardItem* c = base->childCard(); c; c = c->childCard()) {
        // A card in mid-turn is saved with the face the turn ends on.
        const bool face = c->turn ? c->turnOpen : c->isOppened;
        group.dataCardResumes.push_back({c->Id, 0, 0, !faceDown && face});
    }
    return group;
}

} // namespace

std::vector<storage::DataCardResumeGroup> SolitaireStageViewHelperClass::SaveCardRemain() const {
    std::vector<storage::DataCardResumeGroup> groups;
    groups.reserve(storage::SavedGameCheck::PileOrder().size());
    for (const CardItem* base : tableuStacks)
        groups.push_back(Snapshot(base, false));
    for (const CardItem* base : foundationStacks)
        groups.push_back(Snapshot(base, false));
    groups.push_back(Snapshot(stockStack, true));
    groups.push_back(Snapshot(containerStack, false));
    return groups;
}

int SolitaireStageViewHelperClass::ParentOf(int id) const {
    auto it = cardsOnStage.find(id);
    if (it == cardsOnStage.end() || !it->second->parentCard)
        return 0;
    return it->second->parentCard->Id;
}

void SolitaireStageViewHelperClass::SettleAfterRestore() {
    movementManager->ClearAllMoves();
    for (auto& [id, card] : cardsOnStage)
        if (!card->isRoot && card->turn)
            card->openCard(card->turnOpen);
    deckContainer->updateDeckOffsets(false);
    for (CardItem* c = stockStack->childCard(); c; c = c->childCard())
        c->openCard(false);
    SetDistanceBetweenCard(true);
}

} // namespace table
