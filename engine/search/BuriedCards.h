#pragma once
// A quick proof that some face-down cards can never be turned up, whatever is played.

#include "engine/search/SearchState.h"

namespace SolitaireEngine::Search {

/// Finds tableau cards that stay face down for ever. A face-down card is turned up only when
/// the face-up card lying on it leaves: to its foundation (all lower cards of its suit home
/// before it), onto a card one rank higher of the other colour, or, for a king, onto an
/// empty pile. Taking every card that is not face down as free to go anywhere, and every
/// king as able to find an empty pile, this turns up as much as it can; the cards it cannot
/// reach are buried under cards that need them first, and the position is lost.
class BuriedCards {
public:
    /// True when some face-down card of `state` can never be turned up, under any rules.
    static bool AnyIn(const SearchState& state);
};

} // namespace SolitaireEngine::Search
