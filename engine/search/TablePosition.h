#pragma once
// The engine's live table as a position for the search solver.

#include <string>

#include "engine/Data.h"
#include "engine/search/SearchPosition.h"

namespace SolitaireEngine::Search {

/// Reads the piles of a table: the tableau with its face-down cards, the deck (face-up waste
/// at its end) and the foundation tops. Throws std::invalid_argument for a table no game can
/// reach (a face-down card above a face-up one, a waste card under the stock, a card twice).
SearchPosition TablePosition(const Model::Data& table);

/// Every card's place and face as text: equal texts are equal tables.
std::string TableKey(const Model::Data& table);

} // namespace SolitaireEngine::Search
