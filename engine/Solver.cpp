// Index
//   1. which moves the solver takes, its limits
//   2. set-up and the solving loop
//   3. collecting the candidate moves
//   4. playing a move, drawing from the stock
//   5. the swap trick and end tests

#include "engine/Solver.h"

#include <algorithm>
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

} // namespace

// ---- 2. set-up and the solving loop ---------------------------------------------------------

Solver::Solver(const Data& _data, bool _isOneCardSet, bool _isAutocomplete)
    : Solver(_data, _isOneCardSet, _isAutocomplete, Utility::Utils()) {}

Solver::Solver(const Data& _data, bool _isOneCardSet, bool _isAutocomplete, Utility::Utils source)
    : data(_data.Copy()), isOneCardSet(_isOneCardSet), isAutocomplete(_isAutocomplete),
      dataOriginal(data.Copy()), utils(std::move(source)),
      logic(data, Utility::Utils(utils.NextSeed())) {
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

void Solver::CollectCandidates() {
    candidates.clear();
    const auto& holder = data.Holder();
    int thronRank[4] = {0, 0, 0, 0};
    int thronTop[4] = {kThronOfSuit[0], kThronOfSuit[1], kThronOfSuit[2], kThronOfSuit[3]};
    for (int h = Data::THRON_MIN_INDEX; h <= Data::THRON_MAX_INDEX; ++h) {
        const auto& cards = holder[static_cast<std::size_t>(h)].Element();
        if (!cards.empty()) {
            const Card& top = cards.back();
            thronRank[top.Suit()] = top.Rank();
            thronTop[top.Suit()] = top.Id();
        }
    }
    int emptyPile = kNoCard;
    for (int h = Data::COMMUNITY_MIN_INDEX; h <= Data::COMMUNITY_MAX_INDEX; ++h) {
        if (holder[static_cast<std::size_t>(h)].Element().empty()) {
            emptyPile = holder[static_cast<std::size_t>(h)].Id();
            break;
        }
    }
    const auto& deck = holder[Data::DECK_INDEX].Element();
    const Card* waste = !deck.empty() && deck.back().IsOpened() ? &deck.back() : nullptr;
    bool kingWaiting = waste != nullptr && waste->IsKing();

    // Foundation moves and the waste top onto the tableau.
    if (waste != nullptr && waste->Rank() == thronRank[waste->Suit()] + 1) {
        candidates.push_back({waste->Id(), thronTop[waste->Suit()], kNoCard});
    }
    if (waste != nullptr && waste->IsKing() && emptyPile != kNoCard) {
        candidates.push_back({waste->Id(), emptyPile, kNoCard});
    }
    for (int h = Data::COMMUNITY_MIN_INDEX; h <= Data::COMMUNITY_MAX_INDEX; ++h) {
        const auto& cards = holder[static_cast<std::size_t>(h)].Element();
        if (cards.empty()) {
            continue;
        }
        const Card& top = cards.back();
        int below = cards.size() > 1 && !cards[cards.size() - 2].IsOpened()
                        ? cards[cards.size() - 2].Id()
                        : kNoCard;
        if (top.Rank() == thronRank[top.Suit()] + 1) {
            candidates.push_back({top.Id(), thronTop[top.Suit()], below});
        }
        if (waste != nullptr && top.Rank() == waste->Rank() + 1 && OtherColour(top, *waste)) {
            candidates.push_back({waste->Id(), top.Id(), kNoCard});
        }
        auto firstUp = std::find_if(cards.begin(), cards.end(),
                                    [](const Card& card) { return card.IsOpened(); });
        if (firstUp != cards.begin() && firstUp != cards.end() && firstUp->IsKing()) {
            kingWaiting = true;
        }
    }
    // Runs between tableau piles.
    for (int h = Data::COMMUNITY_MIN_INDEX; h <= Data::COMMUNITY_MAX_INDEX; ++h) {
        const auto& cards = holder[static_cast<std::size_t>(h)].Element();
        auto firstUp = std::find_if(cards.begin(), cards.end(),
                                    [](const Card& card) { return card.IsOpened(); });
        if (firstUp == cards.end()) {
            continue;
        }
        bool onFaceDown = firstUp != cards.begin();
        int uncovers = onFaceDown ? (firstUp - 1)->Id() : kNoCard;
        if (firstUp->IsKing()) {
            if (onFaceDown && emptyPile != kNoCard) {
                candidates.push_back({firstUp->Id(), emptyPile, uncovers});
            }
            continue;
        }
        if (!onFaceDown && !kingWaiting) {
            continue;
        }
        for (int m = Data::COMMUNITY_MIN_INDEX; m <= Data::COMMUNITY_MAX_INDEX; ++m) {
            const auto& other = holder[static_cast<std::size_t>(m)].Element();
            if (m == h || other.empty()) {
                continue;
            }
            const Card& top = other.back();
            if (top.IsOpened() && top.Rank() == firstUp->Rank() + 1 && OtherColour(top, *firstUp)) {
                candidates.push_back({firstUp->Id(), top.Id(), uncovers});
            }
        }
    }
}

void Solver::AutocompleteFilter() {
    // Keep only moves whose target is a card lying on a foundation.
    auto onThron = [this](const Candidate& candidate) {
        int h = 0;
        int j = 0;
        return data.Locate(candidate.idTo, h, j) && h >= Data::THRON_MIN_INDEX &&
               h <= Data::THRON_MAX_INDEX;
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
        // card left in the deck.
        data.TurnCard(pick.uncovers);
        commandStream.emplace_back(State::TurnCard, pick.uncovers);
    }
    data.Move(pick.idFrom, pick.idTo);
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
