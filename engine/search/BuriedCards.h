#pragma once
// A quick proof that some cards can never be freed, whatever is played.

#include "engine/search/SearchState.h"

namespace SolitaireEngine::Search {

/// Finds cards that can never be picked up. A face-down card is turned up only when the
/// face-up card lying on it leaves: to its foundation (all lower cards of its suit home
/// before it), onto a card one rank higher of the other colour, or, for a king, onto an
/// empty pile. Taking every card that is not held down as free to go anywhere, and every
/// king as able to find an empty pile, this frees as much as it can; the cards it cannot
/// reach are buried under cards that need them first, and the position is lost.
///
/// Once the waste can no longer be turned over, the deck holds cards down too: a waste card
/// only comes to the top when the card drawn after it (the one lying on it) leaves, and so
/// does a stock card that a draw of three turns up under two others.
class BuriedCards {
public:
    /// True when some face-down card of `state` can never be turned up, under any rules.
    static bool AnyIn(const SearchState& state);

    /// The same with the deck held down as well, when no recycle is left (`mayRecycle`
    /// false), drawing `drawCount` cards at a time. With a recycle left the deck holds
    /// nothing down: this is AnyIn(state).
    static bool AnyIn(const SearchState& state, int drawCount, bool mayRecycle);

    /// True when, with no recycle left, some deck card lies under the card drawn after it
    /// with no draw that turns it up by itself (the only case in which the deck adds
    /// anything to AnyIn).
    static bool DeckHoldsCards(const SearchState& state, int drawCount);
};

} // namespace SolitaireEngine::Search
