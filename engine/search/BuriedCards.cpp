#include "engine/search/BuriedCards.h"

namespace SolitaireEngine::Search {

bool BuriedCards::AnyIn(const SearchState& state) {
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
    for (int i = 0; i < state.deckCount; ++i) {
        free |= std::uint64_t{1} << state.deck[i];
    }
    for (int suit = 0; suit < kSuitCount; ++suit) {
        for (int rank = 1; rank <= state.foundation[suit]; ++rank) {
            free |= std::uint64_t{1} << CardIdOf(suit, rank);
        }
    }
    auto isFree = [&free](int suit, int rank) { return (free >> CardIdOf(suit, rank) & 1) != 0; };
    // The face-up card lying on the top face-down card of a pile can leave it.
    auto canLeave = [&isFree](int card) {
        const int rank = RankOf(card);
        const int suit = SuitOf(card);
        if (rank == 13) {
            return true;
        }
        const int other = IsRedSuit(suit) ? 2 : 0;
        if (isFree(other, rank + 1) || isFree(other + 1, rank + 1)) {
            return true;
        }
        for (int lower = 1; lower < rank; ++lower) {
            if (!isFree(suit, lower)) {
                return false;
            }
        }
        return true;
    };
    for (bool turned = true; turned && buried > 0;) {
        turned = false;
        for (int pile = 0; pile < kPileCount; ++pile) {
            while (downs[pile] > 0 && canLeave(state.piles[pile][downs[pile]])) {
                --downs[pile];
                --buried;
                free |= std::uint64_t{1} << state.piles[pile][downs[pile]];
                turned = true;
            }
        }
    }
    return buried > 0;
}

} // namespace SolitaireEngine::Search
