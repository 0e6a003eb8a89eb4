// Index
//   1. which moves the solver takes, its limits
//   2. set-up and the solving loop
//   3. collecting the candidate moves
//   4. playing a move, drawing from the stock
//   5. the swap trick and end tests

#include "engine/Solver.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace SolitaireEngine {

using Model::Card;
using Model::Data;
using State = ContractCommand::State;

// ---- 1. which moves the solver takes, its limits --------------------------------------------

// Candidate moves. The hint search alone never wins (it sends no non-ace tableau card to a
// foundation and no king to an empty pile), and it may shuffle a card between two piles for
// ever. So the solver takes only moves that make progress, all of them drops the game allows:
//   - the waste top or a tableau top onto its foundation (aces onto the empty base);
//   - the waste top onto a tableau top, or a waste king onto the leftmost empty pile (the
//     waste gets shorter);
//   - the lowest face-up run of a tableau pile onto another pile when it lies on a face-down
//     card (which is then turned up), a king run included (onto the leftmost empty pile);
//   - a whole pile (its bottom card no king) onto another pile while a king waits for the
//     space (the waste top, or a king lying on a face-down card).
// Every such move adds a foundation card, uncovers a card, shortens the deck or leaves one
// pile fewer with a non-king at its bottom, so play always comes to an end. One is picked at
// random; the tricks make up for bad picks.

namespace {

constexpr int kThronOfSuit[4] = {-102, -101, -103, -104};
constexpr int kNoCard = Data::NULL_CARD;
// A safety net far above any real line (52 foundation moves, 21 turns, a few hundred others).
constexpr int kMaxMovesInARow = 4000;
// Longer than nearly every line (a few hundred actions); a longer one simply grows.
constexpr std::size_t kReservedActions = 1024;

bool OtherColour(const Card& a, const Card& b) {
    return a.IsRed() != b.IsRed();
}

// The holder index of a pile id (-100 the deck, -101.. the foundations, -105.. the tableau).
constexpr int HolderOf(int pileId) {
    return -100 - pileId;
}

} // namespace

// ---- 2. set-up and the solving loop ---------------------------------------------------------

Solver::Solver(const Data& _data, bool _isOneCardSet, bool _isAutocomplete)
    : Solver(_data, _isOneCardSet, _isAutocomplete, Utility::Utils()) {}

Solver::Solver(const Data& _data, bool _isOneCardSet, bool _isAutocomplete, Utility::Utils source)
    : data(_data.Copy()), isOneCardSet(_isOneCardSet), isAutocomplete(_isAutocomplete),
      dataOriginal(data.Copy()), utils(std::move(source)), logic(data, utils.Derive()) {
    // Room for a whole game up front: playing forward then never allocates, it only moves cards
    // between piles that can already hold them all and appends to a line that has space.
    for (auto& pile : data.Holder()) {
        pile.Element().reserve(52);
    }
    commandStream.reserve(kReservedActions);
    candidates.reserve(64);
    closedCards.reserve(21);
}

bool Solver::SolveAndBuild() {
    int tricks = 0;
    while (true) {
        bool moved = false;
        for (int i = 0; i < kMaxMovesInARow && DeckAndCommunityMove(); ++i) {
            moved = true;
        }
        if (moved) {
            tricks = 0;
        }
        if (IsAllGameOkSolved()) {
            return true;
        }
        int n = data.GetCountElementsInHolder(Data::DECK_INDEX);
        if (isOneCardSet ? n == 0 : n < 4) {
            return false;
        }
        bool deckMoved = false;
        for (int i = 0; i < n && !deckMoved; ++i) {
            deckMoved = DeckMove();
        }
        if (deckMoved) {
            tricks = 0;
            continue;
        }
        if (!SplitTrick()) {
            return false;
        }
        if (++tricks >= CARDS_TRICK_ATTEMPS) {
            return false;
        }
    }
}

// ---- 3. collecting the candidate moves ------------------------------------------------------

void Solver::ReadPiles() {
    // Only a move or a trick changes the foundations and the tableau; drawing from the stock
    // does not, so the draws of one pass through the deck share one reading.
    PileView& v = view;
    const auto& holder = data.Holder();
    for (int suit = 0; suit < 4; ++suit) {
        v.thronRank[suit] = 0;
        v.thronTop[suit] = kThronOfSuit[suit];
        v.thronPile[suit] = HolderOf(kThronOfSuit[suit]);
    }
    for (int h = Data::THRON_MIN_INDEX; h <= Data::THRON_MAX_INDEX; ++h) {
        const auto& cards = holder[static_cast<std::size_t>(h)].Element();
        if (!cards.empty()) {
            const Card& top = cards.back();
            v.thronRank[top.Suit()] = top.Rank();
            v.thronTop[top.Suit()] = top.Id();
            v.thronPile[top.Suit()] = h;
        }
    }
    for (auto& byColour : v.takes) {
        byColour[0] = byColour[1] = 0;
    }
    v.emptyPile = kNoCard;
    v.kingOnFaceDown = false;
    for (int p = 0; p < Data::COMMUNITY_SLOTS_COUNT; ++p) {
        const auto& pile = holder[static_cast<std::size_t>(Data::COMMUNITY_MIN_INDEX + p)];
        const auto& cards = pile.Element();
        const int size = static_cast<int>(cards.size());
        int up = 0;
        while (up < size && !cards[static_cast<std::size_t>(up)].IsOpened()) {
            ++up;
        }
        v.piles[p] = {cards.data(), size, up};
        if (size == 0) {
            v.emptyPile = v.emptyPile == kNoCard ? pile.Id() : v.emptyPile;
            continue;
        }
        const Card& top = cards.back();
        if (top.IsOpened()) {
            v.takes[top.Rank()][top.IsRed() ? 1 : 0] |= 1u << p;
        }
        if (up > 0 && up < size && cards[static_cast<std::size_t>(up)].IsKing()) {
            v.kingOnFaceDown = true;
        }
    }
    viewFresh = true;
}

void Solver::CollectCandidates() {
    // The candidates come out in the order the solver has always listed them: foundation and
    // waste moves pile by pile, then runs.
    candidates.clear();
    if (!viewFresh) {
        ReadPiles();
    }
    const PileView& v = view;
    const auto& deck = data.Holder()[Data::DECK_INDEX].Element();
    const Card* waste = !deck.empty() && deck.back().IsOpened() ? &deck.back() : nullptr;
    const int wasteAt = static_cast<int>(deck.size()) - 1;
    const bool kingWaiting = v.kingOnFaceDown || (waste != nullptr && waste->IsKing());

    // Foundation moves and the waste top onto the tableau.
    if (waste != nullptr && waste->Rank() == v.thronRank[waste->Suit()] + 1) {
        candidates.push_back({waste->Id(), v.thronTop[waste->Suit()], kNoCard, Data::DECK_INDEX,
                              wasteAt, v.thronPile[waste->Suit()]});
    }
    if (waste != nullptr && waste->IsKing() && v.emptyPile != kNoCard) {
        candidates.push_back(
            {waste->Id(), v.emptyPile, kNoCard, Data::DECK_INDEX, wasteAt, HolderOf(v.emptyPile)});
    }
    for (int p = 0; p < Data::COMMUNITY_SLOTS_COUNT; ++p) {
        const PileView::Pile& pile = v.piles[p];
        if (pile.size == 0) {
            continue;
        }
        const int h = Data::COMMUNITY_MIN_INDEX + p;
        const Card& top = pile.cards[pile.size - 1];
        int below = pile.size > 1 && !pile.cards[pile.size - 2].IsOpened()
                        ? pile.cards[pile.size - 2].Id()
                        : kNoCard;
        if (top.Rank() == v.thronRank[top.Suit()] + 1) {
            candidates.push_back({top.Id(), v.thronTop[top.Suit()], below, h, pile.size - 1,
                                  v.thronPile[top.Suit()]});
        }
        if (waste != nullptr && top.Rank() == waste->Rank() + 1 && OtherColour(top, *waste)) {
            candidates.push_back({waste->Id(), top.Id(), kNoCard, Data::DECK_INDEX, wasteAt, h});
        }
    }
    // Runs between tableau piles.
    for (int p = 0; p < Data::COMMUNITY_SLOTS_COUNT; ++p) {
        const PileView::Pile& pile = v.piles[p];
        if (pile.firstUp == pile.size) {
            continue;
        }
        const int h = Data::COMMUNITY_MIN_INDEX + p;
        const Card& run = pile.cards[pile.firstUp];
        bool onFaceDown = pile.firstUp > 0;
        int uncovers = onFaceDown ? pile.cards[pile.firstUp - 1].Id() : kNoCard;
        if (run.IsKing()) {
            if (onFaceDown && v.emptyPile != kNoCard) {
                candidates.push_back(
                    {run.Id(), v.emptyPile, uncovers, h, pile.firstUp, HolderOf(v.emptyPile)});
            }
            continue;
        }
        if (!onFaceDown && !kingWaiting) {
            continue;
        }
        for (unsigned to = v.takes[run.Rank() + 1][run.IsRed() ? 0 : 1] & ~(1u << p); to != 0;
             to &= to - 1) {
            const int m = std::countr_zero(to);
            const PileView::Pile& target = v.piles[m];
            candidates.push_back({run.Id(), target.cards[target.size - 1].Id(), uncovers, h,
                                  pile.firstUp, Data::COMMUNITY_MIN_INDEX + m});
        }
    }
}

void Solver::AutocompleteFilter() {
    // Keep only moves whose target is a card lying on a foundation.
    auto onThron = [](const Candidate& c) {
        return c.idTo > 0 && c.toPile >= Data::THRON_MIN_INDEX && c.toPile <= Data::THRON_MAX_INDEX;
    };
    candidates.erase(std::remove_if(candidates.begin(), candidates.end(),
                                    [&](const Candidate& c) { return !onThron(c); }),
                     candidates.end());
}

// ---- 4. playing a move, drawing from the stock ----------------------------------------------

bool Solver::DeckAndCommunityMove() {
    CollectCandidates();
    if (isAutocomplete) {
        AutocompleteFilter();
    }
    if (candidates.empty()) {
        return false;
    }
    const Candidate pick = utils.RandomElement(candidates);
    if (pick.uncovers != kNoCard) {
        // Only a face-down tableau card is ever recorded as turned: a trick may still swap any
        // card left in the deck. It lies right under the moving card.
        Card& under = data.Holder()[static_cast<std::size_t>(pick.fromPile)]
                          .Element()[static_cast<std::size_t>(pick.fromAt - 1)];
        under.SetIsOpened(!under.IsOpened());
        commandStream.emplace_back(State::TurnCard, pick.uncovers);
    }
    data.MoveRun(pick.fromPile, pick.fromAt, pick.toPile);
    viewFresh = false;
    commandStream.emplace_back(State::Move, pick.idFrom, pick.idTo);
    return true;
}

bool Solver::DeckMove() {
    if (isOneCardSet) {
        if (data.IsDeckOneCardFinished()) {
            logic.ReverseDeck(false);
            commandStream.emplace_back(State::ReverseDeck);
        }
        logic.GetNextDeckCard();
        commandStream.emplace_back(State::ShiftDeckOnece);
    } else {
        if (data.IsDeckThreeCardsFinished()) {
            logic.ReverseDeck(false);
            commandStream.emplace_back(State::ReverseDeck);
        }
        int k = std::min(logic.DeckRestCardsCount(), THREE_CARD_DEAL);
        for (int i = 0; i < k; ++i) {
            logic.GetNextDeckCard();
        }
        if (k == 3) {
            commandStream.emplace_back(State::ShiftDeckThird);
        } else if (k == 2) {
            commandStream.emplace_back(State::ShiftDeckTwice);
        } else if (k == 1) {
            commandStream.emplace_back(State::ShiftDeckOnece);
        }
    }
    return DeckAndCommunityMove();
}

// ---- 5. the swap trick and end tests --------------------------------------------------------

void Solver::FindAllCloseCardsInCommunity(std::vector<int>& closed) const {
    closed.clear();
    for (int h = Data::COMMUNITY_MIN_INDEX; h <= Data::COMMUNITY_MAX_INDEX; ++h) {
        for (const Card& card : data.Holder()[static_cast<std::size_t>(h)].Element()) {
            if (!card.IsOpened()) {
                closed.push_back(card.Id());
            }
        }
    }
}

bool Solver::SplitTrick() {
    if (IsDeckOver()) {
        return false;
    }
    FindAllCloseCardsInCommunity(closedCards);
    const auto& deck = data.Holder()[Data::DECK_INDEX].Element();
    std::size_t k = std::min(deck.size(), closedCards.size());
    tricksUsed += k > 0 ? 1 : 0;
    viewFresh = false;
    for (std::size_t i = 0; i < k; ++i) {
        int a = deck[i].Id();
        auto pick = static_cast<std::size_t>(utils.NextIndex(static_cast<int>(closedCards.size())));
        int b = closedCards[pick];
        closedCards.erase(closedCards.begin() + static_cast<std::ptrdiff_t>(pick));
        data.ChangeTwoCards(a, b);
        dataOriginal.ChangeTwoCards(a, b);
    }
    return true;
}

bool Solver::IsDeckOver() const {
    return data.GetCountElementsInHolder(Data::DECK_INDEX) == 0;
}

bool Solver::IsCommunityOver() const {
    for (int h = Data::COMMUNITY_MIN_INDEX; h <= Data::COMMUNITY_MAX_INDEX; ++h) {
        if (data.GetCountElementsInHolder(h) > 0) {
            return false;
        }
    }
    return true;
}

} // namespace SolitaireEngine
