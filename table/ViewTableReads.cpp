/*
 * Answers the rules' questions by item id straight from the view's card items. Nothing is cached,
 * so a call sees the table as it stands at that moment. An id the view does not find yields false,
 * 0 or -1.
 */
#include "table/ViewTableReads.h"

#include "table/CardItem.h"
#include "table/SolitaireStageViewHelperClass.h"

namespace table {

bool ViewTableReads::FindItem(int id, SolitaireEngine::TableItem& item) const {
    const CardItem* c = view_->FindCardItem(id);
    if (!c)
        return false;
    item.id = c->Id;
    item.rank = c->Rank;
    item.suit = c->Suit;
    // A root never counts as open, even when its own flag is set.
    item.isOppened = c->isOppened && !c->isRoot;
    item.isRoot = c->isRoot;
    item.isDeck = c->isDeck;
    return true;
}

int ViewTableReads::ParentId(int id) const {
    const CardItem* c = view_->FindCardItem(id);
    return c && !c->isRoot && c->parentCard ? c->parentCard->Id : -1;
}

bool ViewTableReads::HasChildCard(int id) const {
    const CardItem* c = view_->FindCardItem(id);
    return c && c->hasChildCard();
}

bool ViewTableReads::CardInFoundationStack(int id) const {
    const CardItem* c = view_->FindCardItem(id);
    if (!c)
        return false;
    // Root ids -101 to -104 are the foundations, so -103 gives true and -105 false.
    if (c->isRoot)
        return c->Id <= -101 && c->Id >= -104;
    return c->CardInFoundationStack();
}

int ViewTableReads::PileCardCount(int baseId) const {
    const CardItem* base = view_->FindCardItem(baseId);
    if (!base || !base->isRoot)
        return 0;
    int n = 0;
    for (const CardItem* c = base->childCard(); c; c = c->childCard())
        ++n;
    return n;
}

int ViewTableReads::PileCardAt(int baseId, int index) const {
    const CardItem* base = view_->FindCardItem(baseId);
    if (!base || !base->isRoot || index < 0)
        return -1;
    // Index 0 is the card directly on the base; in a pile of three, 2 finds the last card and 3
    // falls through to -1.
    int k = 0;
    for (const CardItem* c = base->childCard(); c; c = c->childCard(), ++k)
        if (k == index)
            return c->Id;
    return -1;
}

} // namespace table
