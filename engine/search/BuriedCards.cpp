#include "engine/search/BuriedCards.h"

namespace SolitaireEngine::Search {

namespace {

// True when deck index `index` comes to the waste top by drawing alone, with no recycle
// left: the waste top, and the stock cards a draw leaves on top (every one drawing one at a
// time; every third, and the last, drawing three).
bool DrawnOnTop(const SearchState& state, int drawCount, int index) {
    const int cursor = state.cursor;
    if (index == cursor - 1) {
        return true;
    }
    if (index < cursor) {
        return false;
    }
    return drawCount == 1 || (index - cursor) % 3 == 2 || index == state.deckCount - 1;
}

} // namespace

bool BuriedCards::DeckHoldsCards(const SearchState& state, int drawCount) {
    for (int i = 0; i + 1 < state.deckCount; ++i) {
        if (!DrawnOnTop(state, drawCount, i)) {
            return true;
        }
    }
    return false;
}

bool BuriedCards::AnyIn(const SearchState& state) {
    return AnyIn(state, 1, true);
}

bool BuriedCards::AnyIn(const SearchState& state, int drawCount, bool mayRecycle) {
    // Bit per card id that is, or may become, free to move.
    std::uint64_t free = 0;
    std::array<int, kPileCount> downs{};
    int buried = 0;
    for (int pile = 0; pile < kPileCount; ++pile) {
        downs[pile] = state.downs[pile];
        buried += downs[pile];
        for (int i = downs[pile]; i < state.counts[pile]; ++i) {
            free |= std::uint64_t{1} << state.piles[pile][i];
        }
    }
    // Deck cards held down by the card at the next index, as a bit per index.
    std::uint32_t heldDown = 0;
    for (int i = 0; i < state.deckCount; ++i) {
        if (mayRecycle || DrawnOnTop(state, drawCount, i)) {
            free |= std::uint64_t{1} << state.deck[i];
        } else {
            heldDown |= std::uint32_t{1} << i;
            ++buried;
        }
    }
    // A card on its foundation counts as home for the cards of its suit above it, but it
    // only takes a card on the tableau once it has come back down: after every card above
    // it on its foundation, onto a card that is free (a king onto an empty pile).
    std::array<int, kSuitCount> stillHome{};
    for (int suit = 0; suit < kSuitCount; ++suit) {
        stillHome[suit] = state.foundation[suit];
    }
    auto isHome = [&free, &state](int suit, int rank) {
        return rank <= state.foundation[suit] || (free >> CardIdOf(suit, rank) & 1) != 0;
    };
    auto isFree = [&free](int suit, int rank) { return (free >> CardIdOf(suit, rank) & 1) != 0; };
    auto hostFree = [&isFree](int card) {
        const int rank = RankOf(card);
        const int other = IsRedSuit(SuitOf(card)) ? 2 : 0;
        return rank == 13 || isFree(other, rank + 1) || isFree(other + 1, rank + 1);
    };
    // The card lying on a held-down card can leave it.
    auto canLeave = [&isHome, &hostFree](int card) {
        if (hostFree(card)) {
            return true;
        }
        const int suit = SuitOf(card);
        for (int lower = 1; lower < RankOf(card); ++lower) {
            if (!isHome(suit, lower)) {
                return false;
            }
        }
        return true;
    };
    for (bool turned = true; turned && buried > 0;) {
        turned = false;
        for (int suit = 0; suit < kSuitCount; ++suit) {
            while (stillHome[suit] > 0 && hostFree(CardIdOf(suit, stillHome[suit]))) {
                free |= std::uint64_t{1} << CardIdOf(suit, stillHome[suit]--);
                turned = true;
            }
        }
        for (int pile = 0; pile < kPileCount; ++pile) {
            while (downs[pile] > 0 && canLeave(state.piles[pile][downs[pile]])) {
                --downs[pile];
                --buried;
                free |= std::uint64_t{1} << state.piles[pile][downs[pile]];
                turned = true;
            }
        }
        // From the top of the deck down, so that a whole run of held cards frees at once.
        for (int i = state.deckCount - 2; i >= 0 && heldDown != 0; --i) {
            const bool above = (free >> state.deck[i + 1] & 1) != 0;
            if ((heldDown >> i & 1) && above && canLeave(state.deck[i + 1])) {
                heldDown &= ~(std::uint32_t{1} << i);
                --buried;
                free |= std::uint64_t{1} << state.deck[i];
                turned = true;
            }
        }
    }
    return buried > 0;
}

} // namespace SolitaireEngine::Search
