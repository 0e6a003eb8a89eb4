/*
 * Answers table questions by id, straight from the piles of a Data. The deck is one list that
 * serves as two piles: face-down cards form the stock, with its top at index 0, and face-up cards
 * form the waste, with its top at the end. The neighbour checks therefore count on the face-down
 * cards coming before the face-up ones. Foundations and tableau piles are read as they lie, bottom
 * first.
 */
#include "engine/EngineTableReads.h"

namespace SolitaireEngine {

using Model::Card;
using Model::Data;

namespace {

int StockCount(const std::vector<Card>& deck) {
    int count = 0;
    for (const Card& card : deck) {
        count += card.IsOpened() ? 0 : 1;
    }
    return count;
}

} // namespace

bool EngineTableReads::IsBaseId(int id) {
    return id == STOCK_BASE || id == WASTE_BASE || (id <= -101 && id >= -111);
}

bool EngineTableReads::FindItem(int id, TableItem& item) const {
    if (IsBaseId(id)) {
        item = TableItem{id, -1, -1, false, true, id == STOCK_BASE || id == WASTE_BASE};
        return true;
    }
    int h = 0;
    int j = 0;
    // A failed lookup leaves item untouched.
    if (!data->Locate(id, h, j)) {
        return false;
    }
    const Card& card =
        data->Holder()[static_cast<std::size_t>(h)].Element()[static_cast<std::size_t>(j)];
    item = TableItem{card.Id(), card.Rank(), card.Suit(), card.IsOpened(), false, false};
    return true;
}

// In a deck of A and B face down, then C and D face up, A lies on B, B on the stock base, C on the
// waste base and D on C. A base id is not a card, so it yields NULL_CARD.
int EngineTableReads::ParentId(int id) const {
    int h = 0;
    int j = 0;
    if (!data->Locate(id, h, j)) {
        return Data::NULL_CARD;
    }
    const auto& pile = data->Holder()[static_cast<std::size_t>(h)];
    const auto& cards = pile.Element();
    auto at = static_cast<std::size_t>(j);
    if (h != Data::DECK_INDEX) {
        return j == 0 ? pile.Id() : cards[at - 1].Id();
    }
    if (cards[at].IsOpened()) {
        return j > 0 && cards[at - 1].IsOpened() ? cards[at - 1].Id() : WASTE_BASE;
    }
    return at + 1 < cards.size() && !cards[at + 1].IsOpened() ? cards[at + 1].Id() : STOCK_BASE;
}

bool EngineTableReads::HasChildCard(int id) const {
    if (IsBaseId(id)) {
        return PileCardCount(id) > 0;
    }
    int h = 0;
    int j = 0;
    if (!data->Locate(id, h, j)) {
        return false;
    }
    const auto& cards = data->Holder()[static_cast<std::size_t>(h)].Element();
    auto at = static_cast<std::size_t>(j);
    if (h != Data::DECK_INDEX) {
        return at + 1 < cards.size();
    }
    if (cards[at].IsOpened()) {
        return at + 1 < cards.size(); // the waste top is the deck's last card
    }
    // With two face-down cards, index 1 is covered by index 0, which itself has nothing on it.
    return j > 0; // the stock top is deck index 0
}

bool EngineTableReads::CardInFoundationStack(int id) const {
    if (id <= -101 && id >= -104) {
        return true;
    }
    int h = 0;
    int j = 0;
    return data->Locate(id, h, j) && h >= Data::THRON_MIN_INDEX && h <= Data::THRON_MAX_INDEX;
}

int EngineTableReads::PileCardCount(int baseId) const {
    const auto& deck = data->Holder()[Data::DECK_INDEX].Element();
    if (baseId == STOCK_BASE) {
        return StockCount(deck);
    }
    if (baseId == WASTE_BASE) {
        return static_cast<int>(deck.size()) - StockCount(deck);
    }
    if (baseId <= -101 && baseId >= -111) {
        // Base ids run against the holder indices: -101 gives 1, the first foundation, and -111
        // gives 11, the last tableau pile.
        return data->GetCountElementsInHolder(-100 - baseId);
    }
    return 0;
}

int EngineTableReads::PileCardAt(int baseId, int index) const {
    const auto& deck = data->Holder()[Data::DECK_INDEX].Element();
    if (baseId == STOCK_BASE || baseId == WASTE_BASE) {
        // Stock: the face-down cards, lowest is the last face-down one. Waste: the face-up cards
        // in list order.
        bool faceUp = baseId == WASTE_BASE;
        // Stock places count from the bottom, which is the last face-down card. With three such
        // cards, index 0 becomes 2, the third one met, and index 2 becomes 0, the top.
        int wanted = faceUp ? index : StockCount(deck) - 1 - index;
        for (const Card& card : deck) {
            // The countdown runs only for cards of the wanted face, since the face is tested
            // first. An index outside the pile never meets zero, so the loop ends and NULL_CARD is
            // returned.
            if (card.IsOpened() == faceUp && wanted-- == 0) {
                return card.Id();
            }
        }
        return Data::NULL_CARD;
    }
    if (baseId <= -101 && baseId >= -111) {
        const auto& cards = data->Holder()[static_cast<std::size_t>(-100 - baseId)].Element();
        if (index >= 0 && index < static_cast<int>(cards.size())) {
            return cards[static_cast<std::size_t>(index)].Id();
        }
    }
    return Data::NULL_CARD;
}

} // namespace SolitaireEngine
