// Index
//   1. foundation ids, set-up, reads of the live table
//   2. drop rules: where a card may go
//   3. placement search: the places a card may go
//   4. hints, in the tableau and the stock
//   5. deck operations: draw, undo a draw, turn over
//   6. state tests: won, all face up, deck counts

#include "engine/Logic.h"

#include <algorithm>
#include <array>
#include <utility>

namespace SolitaireEngine {

using Model::Card;
using Model::Data;
using Model::IdResult;

// ---- 1. foundation ids, set-up, reads of the live table -------------------------------------

namespace {

// Foundation id bound to each suit (suit 0 -> -102, 1 -> -101, 2 -> -103, 3 -> -104).
constexpr int kThronOfSuit[4] = {-102, -101, -103, -104};

// Ids run downward, so -101 is the upper bound of the range and -104 the lower one.
bool IsThronBaseId(int id) {
    return id <= -101 && id >= -104;
}
bool IsCommunityBaseId(int id) {
    return id <= -105 && id >= -111;
}

} // namespace

Logic::Logic(Data& _data) : Logic(_data, Utility::Utils()) {}

// reads points at this object's own engineReads member. A member-wise copy would keep pointing
// into the source object, which is why copying is deleted.
Logic::Logic(Data& _data, Utility::Utils source)
    : data(&_data), utils(std::move(source)), engineReads(_data), reads(&engineReads) {}

// The pointer is stored, not owned, so tableReads must outlive its use here. Only questions asked
// through reads are redirected; the deck operations and the filter in FindSolverPlace keep working
// on data.
void Logic::SetTableReads(const ITableReads* tableReads) {
    reads = tableReads != nullptr ? tableReads : &engineReads;
}

// An unknown id comes back as a default item with id -1, which IsCardItem rejects, so the rules
// need no separate error path.
TableItem Logic::Item(int id) const {
    TableItem item;
    if (!reads->FindItem(id, item)) {
        // Clears whatever a failed lookup may have written into the item.
        item = TableItem{};
    }
    return item;
}

// Index 0 is the lowest card, so the top is at count - 1. An empty pile yields the base itself,
// with rank and suit -1, so callers test IsCardItem or rely on those values not matching a card.
TableItem Logic::TopOf(int baseId) const {
    int count = reads->PileCardCount(baseId);
    return count > 0 ? Item(reads->PileCardAt(baseId, count - 1)) : Item(baseId);
}

// ---- 2. drop rules ------------------------------------------------------------

bool Logic::CanPutCardToCommunityBase(int idFrom, int idTo) const {
    if (!IsCommunityBaseId(idTo) || reads->HasChildCard(idTo)) {
        return false;
    }
    TableItem from = Item(idFrom);
    return IsCardItem(from) && from.rank == Card::KING;
}

bool Logic::CanPutCardToThronBase(int idFrom, int idTo) const {
    if (!IsThronBaseId(idTo) || reads->HasChildCard(idTo)) {
        return false;
    }
    TableItem from = Item(idFrom);
    // The tests run left to right: the suit is used as an array index only once the item is known
    // to be a card. An ace of suit 0, for example, fits -102 and no other foundation.
    return IsCardItem(from) && from.rank == Card::ACE && kThronOfSuit[from.suit] == idTo;
}

// Unlike the foundation rule, this does not ask whether idFrom is covered, so a card can move with
// the run lying on it. A red 6 fits a black 7.
bool Logic::CanPutCardToCommunityCards(int idFrom, int idTo) const {
    TableItem from = Item(idFrom);
    TableItem to = Item(idTo);
    return IsCardItem(from) && IsCardItem(to) && OtherColour(from, to) && to.rank == from.rank + 1;
}

bool Logic::CanPutCardToThronCards(int idFrom, int idTo) const {
    TableItem from = Item(idFrom);
    TableItem to = Item(idTo);
    // A foundation takes one card at a time, so a covered card is refused. With 4 on top, only the
    // 5 of that suit passes.
    return IsCardItem(from) && IsCardItem(to) && !reads->HasChildCard(idFrom) &&
           to.suit == from.suit && to.rank == from.rank - 1;
}

// The two empty-base rules are tried first. After them a base as target can only be refused, and
// for a card the pile it lies in picks the rule: descending with changing colours in the tableau,
// ascending in suit on a foundation.
bool Logic::CanAttach(int idFrom, int idTo) const {
    if (CanPutCardToCommunityBase(idFrom, idTo) || CanPutCardToThronBase(idFrom, idTo)) {
        return true;
    }
    TableItem to = Item(idTo);
    if (!IsCardItem(to)) {
        return false;
    }
    if (!reads->CardInFoundationStack(idTo)) {
        return CanPutCardToCommunityCards(idFrom, idTo);
    }
    return CanPutCardToThronCards(idFrom, idTo);
}

// ---- 3. placement search -----------------------------------------------------------

std::vector<int> Logic::FindPlacesInThronBase(int id) const {
    TableItem item = Item(id);
    // Bases and unknown ids carry suit -1 and stop here, before the suit is used as an index. Rank
    // is not looked at; callers pass aces.
    if (item.suit < 0 || item.suit > 3) {
        return {};
    }
    return {kThronOfSuit[item.suit]};
}

std::vector<int> Logic::FindPlacesInThron(int id) const {
    std::vector<int> places;
    TableItem card = Item(id);
    if (!IsCardItem(card) || reads->HasChildCard(id)) {
        return places;
    }
    for (int base : Data::THRON_PIVOTS) {
        TableItem top = TopOf(base);
        // An empty foundation gives rank -1 and suit -1, which match no card. Aces therefore get
        // nothing here and are placed through FindPlacesInThronBase.
        if (card.rank == top.rank + 1 && card.suit == top.suit) {
            places.push_back(top.id);
        }
    }
    return places;
}

std::vector<int> Logic::FindPlacesInCommunityBase(int id) const {
    TableItem card = Item(id);
    if (IsCardItem(card) && card.rank == Card::KING) {
        for (int base : Data::COMMUNITY_PIVOTS) {
            if (!reads->HasChildCard(base)) {
                // Empty piles are equivalent for a king, so the first one found is enough.
                return {base};
            }
        }
    }
    return {};
}

std::vector<int> Logic::FindPlacesInCommunity(int id) const {
    std::vector<int> places;
    TableItem card = Item(id);
    if (!IsCardItem(card)) {
        return places;
    }
    for (int base : Data::COMMUNITY_PIVOTS) {
        TableItem top = TopOf(base);
        if (IsCardItem(top) && top.rank == card.rank + 1 && OtherColour(top, card)) {
            places.push_back(top.id);
        }
    }
    return places;
}

// The searches run in order of preference and the first non-empty result is returned alone. If a 5
// can go onto its foundation's 4, a black 6 in the tableau is not listed. A covered card gets no
// foundation place and falls through to the tableau search.
std::vector<int> Logic::FindAllPlaces(int id) const {
    TableItem item;
    if (!reads->FindItem(id, item) || item.isRoot || item.isDeck) {
        return {};
    }
    std::vector<int> places;
    if (item.rank == Card::ACE) {
        // An ace already on its foundation has nowhere better to go. Without this test the search
        // below would offer it the base it lies on.
        if (reads->CardInFoundationStack(id)) {
            return {};
        }
        places = FindPlacesInThronBase(id);
        if (!places.empty()) {
            return places;
        }
    }
    places = FindPlacesInThron(id);
    if (!places.empty()) {
        return places;
    }
    return item.rank == Card::KING ? FindPlacesInCommunityBase(id) : FindPlacesInCommunity(id);
}

std::vector<int> Logic::FindUserPlace(int id) {
    std::vector<int> places = FindAllPlaces(id);
    return utils.ShuffleList(places);
}

bool Logic::HasBetterPlace(int id) {
    return !FindUserPlace(id).empty();
}

// The empty case is answered first, so RandomElement is only asked to pick from a list that has
// something in it.
int Logic::GetBetterPlace(int id) {
    std::vector<int> places = FindUserPlace(id);
    return places.empty() ? Data::NULL_CARD : utils.RandomElement(places);
}

// Takes the candidates of FindAllPlaces and keeps those that make progress. The candidates come
// through reads, but their classification comes from the engine table by IdAnalizator, so both
// must describe the same position.
std::vector<int> Logic::FindSolverPlace(int id) {
    std::vector<int> places = FindAllPlaces(id);
    utils.ShuffleList(places);
    std::vector<int> out;
    if (places.empty()) {
        return out;
    }
    std::vector<IdResult> r;
    r.reserve(places.size());
    for (int place : places) {
        r.push_back(data->IdAnalizator(place));
    }
    IdResult c = data->IdAnalizator(id);
    if (c.isInThronBase || c.isInThron || !c.isCard) {
        return out;
    }
    // Only a single exposed card may go up: a deck card or the top of a tableau pile.
    if (c.isInDeck || (c.isInCommunity && c.isLast)) {
        for (const IdResult& place : r) {
            if (place.isInThron) {
                out.push_back(place.id);
            }
        }
    }
    if (!c.card->IsKing()) {
        if (c.card->IsAce()) {
            auto base = std::find_if(r.begin(), r.end(),
                                     [](const IdResult& place) { return place.isInThronBase; });
            if (base != r.end()) {
                out.push_back(base->id);
            }
        }
        if (c.isInDeck) {
            for (const IdResult& place : r) {
                if (place.isInCommunity) {
                    out.push_back(place.id);
                }
            }
        }
        if (!c.isInCommunity) {
            return out;
        }
        // A tableau card is moved within the tableau only when that turns up a face-down card or
        // empties the pile. If the parent is a face-up card, the move would just split a run. For
        // the bottom card parentId is the pile id, so isCard is false and the search goes on.
        IdResult b = data->IdAnalizator(c.parentId);
        if (b.isCard && b.card->IsOpened()) {
            return out;
        }
        for (const IdResult& place : r) {
            if (place.isInCommunity) {
                out.push_back(place.id);
            }
        }
        return out;
    }
    // Moving a king from the bottom of one tableau pile to another empty pile would gain nothing.
    if (c.isFirst) {
        return out;
    }
    auto base = std::find_if(r.begin(), r.end(),
                             [](const IdResult& place) { return place.isInCommunityBase; });
    if (base != r.end()) {
        out.push_back(base->id);
    }
    return out;
}

// ---- 4. hints -----------------------------------------------------------------------

std::vector<ContractCommand> Logic::GetHints() const {
    using State = ContractCommand::State;
    // Every pile's size and top are read once: the search below asks for them many times.
    constexpr std::size_t kPiles = Data::COMMUNITY_PIVOTS.size();
    std::array<int, kPiles> counts;
    std::array<TableItem, kPiles> tops;
    for (std::size_t p = 0; p < kPiles; ++p) {
        const int base = Data::COMMUNITY_PIVOTS[p];
        counts[p] = reads->PileCardCount(base);
        tops[p] = counts[p] > 0 ? Item(reads->PileCardAt(base, counts[p] - 1)) : Item(base);
    }
    // A face-up card may go onto the top of another pile (the first such pile).
    auto pileFor = [&](const TableItem& card, std::size_t except) -> const TableItem* {
        for (std::size_t p = 0; p < kPiles; ++p) {
            const TableItem& top = tops[p];
            // Empty piles hold their base in tops and fail IsCardItem. Skipping the card's own
            // pile keeps a hint from pointing back to where the card lies.
            if (p != except && IsCardItem(top) && top.rank == card.rank + 1 &&
                OtherColour(top, card)) {
                return &top;
            }
        }
        return nullptr;
    };
    // The first match ends the search, so the order of the steps is the order of preference: waste
    // to foundation, then aces and waste onto the tableau, then moves between piles.
    TableItem waste = TopOf(ITableReads::WASTE_BASE);
    if (IsCardItem(waste)) {
        std::vector<int> thron = FindPlacesInThron(waste.id);
        if (!thron.empty()) {
            return {ContractCommand(State::Move, waste.id, thron.front())};
        }
    }
    // Both tests run pile by pile, so position decides between them: if the first pile can take
    // the waste card and the third shows an ace, the waste move is returned. An ace has a valid
    // suit, so FindPlacesInThronBase returns one id and front() has an element.
    for (const TableItem& top : tops) {
        if (IsCardItem(top) && top.rank == Card::ACE) {
            return {ContractCommand(State::Move, top.id, FindPlacesInThronBase(top.id).front())};
        }
        if (IsCardItem(waste) && IsCardItem(top) && top.rank == waste.rank + 1 &&
            OtherColour(top, waste)) {
            return {ContractCommand(State::Move, waste.id, top.id)};
        }
    }
    for (std::size_t p = 0; p < kPiles; ++p) {
        const int base = Data::COMMUNITY_PIVOTS[p];
        // Goes from the bottom up, so the longest face-up run is tried before its parts. In a run
        // 9, 8, 7 the 9 is tested first.
        for (int k = 0; k < counts[p]; ++k) {
            const TableItem item = k + 1 == counts[p] ? tops[p] : Item(reads->PileCardAt(base, k));
            if (!IsCardItem(item) || !item.isOppened) {
                continue;
            }
            if (const TableItem* top = pileFor(item, p)) {
                return {ContractCommand(State::Move, item.id, top->id)};
            }
        }
    }
    return {};
}

std::vector<ContractCommand> Logic::GetDeckCardHints() {
    std::vector<ContractCommand> hints;
    if (!data->IsDeckOpen()) {
        return hints;
    }
    // The deck pile holds stock and waste in one list, and drawn cards are put at its end, so
    // back() is the waste top.
    int top = data->Holder()[Data::DECK_INDEX].Element().back().Id();
    for (int place : FindSolverPlace(top)) {
        hints.emplace_back(ContractCommand::State::Move, top, place);
    }
    return hints;
}

// Looks through the whole deck pile, waste included, at the cards that drawing would bring to the
// top.
bool Logic::HasHintInDeck(bool isOneCardSet) {
    const auto& deck = data->Holder()[Data::DECK_INDEX].Element();
    int n = static_cast<int>(deck.size());
    if (n == 0) {
        return false;
    }
    auto hasPlace = [&](int index) {
        return !FindSolverPlace(deck[static_cast<std::size_t>(index)].Id()).empty();
    };
    if (isOneCardSet) {
        for (int i = 0; i < n; ++i) {
            if (hasPlace(i)) {
                return true;
            }
        }
        return false;
    }
    int index = -1;
    do {
        // Steps to the last card of each group of three, and the final short group is cut to the
        // last card. With 7 cards the indexes are 2, 5 and 6; with 2 cards only index 1 is tested.
        index = std::min(index + 3, n - 1);
        if (hasPlace(index)) {
            return true;
        }
    } while (index < n - 1);
    return false;
}

int Logic::GetLastClosedCardInDeck() const {
    const auto& deck = data->Holder()[Data::DECK_INDEX].Element();
    // Drawn cards gather face up at the end, so the search from the back meets the waste first and
    // then the edge of the stock.
    for (auto it = deck.rbegin(); it != deck.rend(); ++it) {
        if (!it->IsOpened()) {
            return it->Id();
        }
    }
    return Data::DECK_PIVOT;
}

// ---- 5. deck operations -------------------------------------------------------------

int Logic::GetNextDeckCard() {
    auto& deck = data->Holder()[Data::DECK_INDEX].Element();
    if (deck.empty()) {
        return Data::NULL_CARD;
    }
    // Drawing rotates the pile: a, b, c becomes b, c, a. A single card is already at the end and
    // needs no move.
    int id = deck.front().Id();
    if (deck.size() > 1) {
        data->MoveToEndList(id);
    }
    // Must follow the move, because only then is back() the drawn card.
    deck.back().SetIsOpened(true);
    return id;
}

bool Logic::UndoShiftDeck() {
    auto& deck = data->Holder()[Data::DECK_INDEX].Element();
    if (deck.empty()) {
        return false;
    }
    // The reverse of a draw: b, c, a becomes a, b, c. The card is turned down while it is still at
    // the back; after the move back() would be another card.
    deck.back().SetIsOpened(false);
    return data->MoveToHomeList(deck.back().Id());
}

// Only faces change, not the order. Each draw rotates the pile by one, so after as many draws as
// there are cards the order is the starting one again.
void Logic::ReverseDeck(bool isOpenCard) {
    for (Card& card : data->Holder()[Data::DECK_INDEX].Element()) {
        card.SetIsOpened(isOpenCard);
    }
}

int Logic::ShouldOpenDownCard(int id) const {
    int parent = reads->ParentId(id);
    TableItem item;
    // A base under the card gives NULL_CARD, since there is nothing to turn. A parent card is
    // returned whichever way it faces.
    if (parent == Data::NULL_CARD || !reads->FindItem(parent, item) || !IsCardItem(item)) {
        return Data::NULL_CARD;
    }
    return parent;
}

// ---- 6. state tests -----------------------------------------------------------------

bool Logic::IsComplete() const {
    for (int base : Data::THRON_PIVOTS) {
        TableItem top = TopOf(base);
        if (!IsCardItem(top) || top.rank != Card::KING) {
            return false;
        }
    }
    return true;
}

// Empty tableau piles pass, since they have no card to fail the test. An id that cannot be found
// counts as face down, because a default item has isOppened false.
bool Logic::IsCommunityHasAllOpenCard() const {
    for (int base : Data::COMMUNITY_PIVOTS) {
        int count = reads->PileCardCount(base);
        for (int k = 0; k < count; ++k) {
            if (!Item(reads->PileCardAt(base, k)).isOppened) {
                return false;
            }
        }
    }
    return reads->PileCardCount(ITableReads::WASTE_BASE) == 0 &&
           reads->PileCardCount(ITableReads::STOCK_BASE) == 0;
}

bool Logic::IsDeckEmpty() const {
    return reads->PileCardCount(ITableReads::STOCK_BASE) == 0;
}

// The stock count comes through reads, while the faces come from the engine's deck pile.
bool Logic::IsDeckOpenedAllCards() const {
    if (IsDeckEmpty()) {
        return true;
    }
    const auto& deck = data->Holder()[Data::DECK_INDEX].Element();
    return std::all_of(deck.begin(), deck.end(), [](const Card& card) { return card.IsOpened(); });
}

int Logic::DeckRestCardsCount() const {
    return reads->PileCardCount(ITableReads::STOCK_BASE);
}

// Counts the engine's own pile even when another table view is plugged in, whereas
// DeckRestCardsCount asks that view.
int Logic::DeckTotalCardsCount() const {
    return data->GetCountElementsInHolder(Data::DECK_INDEX);
}

} // namespace SolitaireEngine
