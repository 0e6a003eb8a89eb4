// Index
//   1. construction and the deal
//   2. pile ids and the cards as first dealt
//   3. finding a card
//   4. moving and turning cards
//   5. the deck's state, a random card

#include "engine/Data.h"

#include <utility>

namespace SolitaireEngine::Model {

// ---- 1. construction and the deal -----------------------------------------------------------

namespace {

// Tableau column c (0..6) is dealt c + 1 cards, column after column.
constexpr int kTableauCards = 28;

} // namespace

Data::Data() : Data(Utility::Utils()) {}

Data::Data(Utility::Utils source) : utils(std::move(source)) {
    SetDeck(CreateTotalDeck());
    // Copied after SetDeck, so the kept deal includes the column tops already turned face up.
    fixHolder = holder;
}

// Deals the given cards in the order they come, without a shuffle.
Data::Data(std::vector<Card> deck) {
    SetDeck(std::move(deck));
    fixHolder = holder;
}

// Both boards start as the given one, so the starting cards are those of from even if it is a game
// in progress.
Data::Data(const HolderArray& from) : holder(from), fixHolder(from) {}

// Ids are handed out suit by suit in rank order, so the shuffle must come last: an id matches suit
// * 13 + rank only if the generator counts up from 1 in this order.
std::vector<Card> Data::CreateTotalDeck() {
    std::vector<Card> total;
    total.reserve(52);
    for (int suit = 0; suit < 4; ++suit) {
        for (int rank = Card::ACE; rank <= Card::KING; ++rank) {
            total.emplace_back(utils.GenerateUniqueID(), rank, suit);
        }
    }
    utils.ShuffleList(total);
    return total;
}

// Deals from the front of the list, one whole column after another: the first takes 1 card, the
// last 7, and what remains becomes the deck in its order. Of 52 cards 28 go to the columns and 24
// to the deck. A list shorter than 28 leaves later columns short or empty, and the deck empty.
void Data::SetDeck(std::vector<Card> list) {
    std::size_t next = 0;
    for (int c = 0; c < COMMUNITY_SLOTS_COUNT; ++c) {
        std::vector<Card> column;
        for (int k = 0; k <= c && next < list.size(); ++k) {
            column.push_back(list[next++]);
        }
        holder[static_cast<std::size_t>(COMMUNITY_MIN_INDEX + c)] =
            Conteiner(COMMUNITY_PIVOTS[static_cast<std::size_t>(c)], std::move(column));
    }
    std::vector<Card> deck(list.begin() + static_cast<std::ptrdiff_t>(next), list.end());
    holder[DECK_INDEX] = Conteiner(DECK_PIVOT, std::move(deck));
    for (int i = 0; i < THRON_SLOTS_COUNT; ++i) {
        holder[static_cast<std::size_t>(THRON_MIN_INDEX + i)] =
            Conteiner(THRON_PIVOTS[static_cast<std::size_t>(i)], {});
    }
    // Runs once all columns are filled; the deck's cards keep the face they came with.
    OpenAllCommunityLastCard();
    static_assert(kTableauCards == 1 + 2 + 3 + 4 + 5 + 6 + 7);
}

void Data::OpenAllCommunityLastCard() {
    for (int h = COMMUNITY_MIN_INDEX; h <= COMMUNITY_MAX_INDEX; ++h) {
        auto& cards = holder[static_cast<std::size_t>(h)].Element();
        if (!cards.empty()) {
            cards.back().SetIsOpened(true);
        }
    }
}

// ---- 2. pile ids and the cards as first dealt -----------------------------------------------

ConstantContainer Data::GetStackHolderId() const {
    return ConstantContainer(NULL_CARD, DECK_PIVOT,
                             std::vector<int>(THRON_PIVOTS.begin(), THRON_PIVOTS.end()),
                             std::vector<int>(COMMUNITY_PIVOTS.begin(), COMMUNITY_PIVOTS.end()));
}

// Reads fixHolder, so moves made on holder do not show. Columns come first, left to right, then
// the deck, which is the order SetDeck deals from; foundation cards are not included.
std::vector<Card> Data::GetStartingCards() const {
    std::vector<Card> cards;
    cards.reserve(52);
    for (int h = COMMUNITY_MIN_INDEX; h <= COMMUNITY_MAX_INDEX; ++h) {
        const auto& pile = fixHolder[static_cast<std::size_t>(h)].Element();
        cards.insert(cards.end(), pile.begin(), pile.end());
    }
    const auto& deck = fixHolder[DECK_INDEX].Element();
    cards.insert(cards.end(), deck.begin(), deck.end());
    return cards;
}

std::vector<int> Data::GetStartingCardsId() const {
    std::vector<int> ids;
    for (const Card& card : GetStartingCards()) {
        ids.push_back(card.Id());
    }
    return ids;
}

// These are copies of the columns as first dealt, not as they lie now.
std::array<Conteiner, 7> Data::GetCommunity() const {
    std::array<Conteiner, 7> piles;
    for (int i = 0; i < COMMUNITY_SLOTS_COUNT; ++i) {
        piles[static_cast<std::size_t>(i)] =
            fixHolder[static_cast<std::size_t>(COMMUNITY_MIN_INDEX + i)];
    }
    return piles;
}

// ---- 3. finding a card ----------------------------------------------------------------------

bool Data::Locate(int id, int& conteinerIndex, int& elementIndex) const {
    // Cards have positive ids, so pile ids and the -1 of a placeholder are turned away here. When
    // nothing is found, both output values stay as the caller set them.
    if (id <= 0) {
        return false;
    }
    for (int h = 0; h < CONTAINER_COUNT; ++h) {
        const auto& cards = holder[static_cast<std::size_t>(h)].Element();
        for (std::size_t j = 0; j < cards.size(); ++j) {
            if (cards[j].Id() == id) {
                conteinerIndex = h;
                elementIndex = static_cast<int>(j);
                return true;
            }
        }
    }
    return false;
}

// Tries the pile bases first and the cards second, so a result is a base, a card or not found. The
// base search covers foundations and tableau only; the deck's own pile id is therefore reported as
// not found.
IdResult Data::IdAnalizator(int id) {
    IdResult result;
    for (int i = THRON_MIN_INDEX; i <= COMMUNITY_MAX_INDEX; ++i) {
        if (holder[static_cast<std::size_t>(i)].Id() == id) {
            result.id = id;
            result.isFind = true;
            result.isBase = true;
            result.isInThronBase = i <= THRON_MAX_INDEX;
            result.isInCommunityBase = i >= COMMUNITY_MIN_INDEX;
            result.conteinerIndex = i;
            return result;
        }
    }
    int h = 0;
    int j = 0;
    if (!Locate(id, h, j)) {
        return result;
    }
    auto& pile = holder[static_cast<std::size_t>(h)];
    auto& cards = pile.Element();
    result.id = id;
    result.isFind = true;
    result.isCard = true;
    // Points straight into the pile's vector, so it holds only until cards are added to or removed
    // from that pile.
    result.card = &cards[static_cast<std::size_t>(j)];
    result.conteinerIndex = h;
    result.elementIndex = j;
    result.isInDeck = h == DECK_INDEX;
    result.isInThron = h >= THRON_MIN_INDEX && h <= THRON_MAX_INDEX;
    result.isInCommunity = h >= COMMUNITY_MIN_INDEX;
    result.isFirst = j == 0;
    result.isLast = j == static_cast<int>(cards.size()) - 1;
    // The parent is the card directly below, or the pile for the bottom card: if pile -105 holds 7
    // and then 20, the parent of 20 is 7 and the parent of 7 is -105.
    result.parentId = j == 0 ? pile.Id() : cards[static_cast<std::size_t>(j - 1)].Id();
    return result;
}

int Data::GetCountElementsInHolder(int column) const {
    return static_cast<int>(holder[static_cast<std::size_t>(column)].Element().size());
}

// ---- 4. moving and turning cards ------------------------------------------------------------

bool Data::Move(int idFrom, int idTo) {
    if (idFrom == idTo) {
        return false;
    }
    IdResult a = IdAnalizator(idFrom);
    IdResult b = IdAnalizator(idTo);
    if (!a.isFind || !b.isFind || !a.isCard || a.conteinerIndex == b.conteinerIndex) {
        // A target inside the source pile would tear the run apart; the rules never ask it.
        return false;
    }
    // Only the target's pile counts: the run lands on its top even when idTo names a card further
    // down. No rule of the game is tested here.
    MoveRun(a.conteinerIndex, a.elementIndex, b.conteinerIndex);
    return true;
}

// Takes the cards from fromIndex up to the top and keeps their order: from 5, 9, 3 with index 1,
// cards 9 and 3 move and 5 stays, its face unchanged. The two holders must differ, since inserting
// into the vector being read could invalidate first; Move checks this beforehand.
void Data::MoveRun(int fromHolder, int fromIndex, int toHolder) {
    auto& from = holder[static_cast<std::size_t>(fromHolder)].Element();
    auto& to = holder[static_cast<std::size_t>(toHolder)].Element();
    auto first = from.begin() + fromIndex;
    to.insert(to.end(), first, from.end());
    from.erase(first, from.end());
}

// Flips the face either way, so a second call undoes the first; an unknown id is ignored.
void Data::TurnCard(int id) {
    int h = 0;
    int j = 0;
    if (Locate(id, h, j)) {
        Card& card = holder[static_cast<std::size_t>(h)].Element()[static_cast<std::size_t>(j)];
        card.SetIsOpened(!card.IsOpened());
    }
}

// The result tells whether the card was found, not whether its face changed.
bool Data::SetOpenCard(int id, bool value) {
    int h = 0;
    int j = 0;
    if (!Locate(id, h, j)) {
        return false;
    }
    holder[static_cast<std::size_t>(h)].Element()[static_cast<std::size_t>(j)].SetIsOpened(value);
    return true;
}

// Puts the card on top of its own pile and closes the gap: in 4, 8, 6, moving 8 gives 4, 6, 8.
bool Data::MoveToEndList(int id) {
    int h = 0;
    int j = 0;
    if (!Locate(id, h, j)) {
        return false;
    }
    auto& cards = holder[static_cast<std::size_t>(h)].Element();
    // A copy is needed because erase shifts the later cards over this place.
    Card card = cards[static_cast<std::size_t>(j)];
    cards.erase(cards.begin() + j);
    cards.push_back(card);
    return true;
}

// The counterpart of MoveToEndList, to the bottom at index 0: in 4, 8, 6, moving 6 gives 6, 4, 8.
bool Data::MoveToHomeList(int id) {
    int h = 0;
    int j = 0;
    if (!Locate(id, h, j)) {
        return false;
    }
    auto& cards = holder[static_cast<std::size_t>(h)].Element();
    Card card = cards[static_cast<std::size_t>(j)];
    cards.erase(cards.begin() + j);
    cards.insert(cards.begin(), card);
    return true;
}

// Swaps id, rank and suit while each place keeps its face: with 5 face up and 40 face down, 40
// ends up face up and 5 face down. The score flags of both are cleared, as the cards are built
// anew. If either id is not a card, nothing changes.
void Data::ChangeTwoCards(int id1, int id2) {
    IdResult a = IdAnalizator(id1);
    IdResult b = IdAnalizator(id2);
    if (!a.isCard || !b.isCard) {
        return;
    }
    // Both are copied before the first write, which would otherwise destroy the values the second
    // one needs.
    Card first = *a.card;
    Card second = *b.card;
    *a.card = Card(second.Id(), second.Rank(), second.Suit(), first.IsOpened());
    *b.card = Card(first.Id(), first.Rank(), first.Suit(), second.IsOpened());
}

// ---- 5. the deck's state, a random card -----------------------------------------------------

bool Data::IsDeckOpen() const {
    // Looks at the last card of the pile only; an empty deck counts as not open.
    const auto& deck = holder[DECK_INDEX].Element();
    return !deck.empty() && deck.back().IsOpened();
}

bool Data::IsDeckOneCardFinished() const {
    // Looks at the first card, the opposite end from IsDeckOpen.
    const auto& deck = holder[DECK_INDEX].Element();
    return !deck.empty() && deck.front().IsOpened();
}

bool Data::IsDeckThreeCardsFinished() const {
    const auto& deck = holder[DECK_INDEX].Element();
    // With fewer than three cards the answer is false, whatever their faces.
    return deck.size() >= 3 && deck.front().IsOpened();
}

// The chosen card leaves the caller's list, so repeated calls work through it without drawing the
// same entry twice. The list must not be empty, as there would be no entry to take.
Card Data::TakeRandomCard(std::vector<Card>& _totalDeck) {
    auto index = static_cast<std::size_t>(utils.NextIndex(static_cast<int>(_totalDeck.size())));
    Card card = _totalDeck[index];
    _totalDeck.erase(_totalDeck.begin() + static_cast<std::ptrdiff_t>(index));
    return card;
}

} // namespace SolitaireEngine::Model
