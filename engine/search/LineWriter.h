#pragma once
// Turns the solver's moves into the recorded actions a replay understands.

#include <vector>

#include "engine/search/LineAction.h"
#include "engine/search/SearchMove.h"
#include "engine/search/SearchRules.h"
#include "engine/search/SearchState.h"

namespace SolitaireEngine::Search {

/// Writes a line of moves as recorded actions: the draws and recycles behind each deck
/// move, the turn of every card a move uncovers (just before that move), then the move.
std::vector<LineAction> WriteLine(SearchState state, const SearchRules& rules,
                                  const std::vector<SearchMove>& moves);

} // namespace SolitaireEngine::Search
