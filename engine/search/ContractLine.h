#pragma once
// Bridges between the search solver's types and the engine's cards and recorded actions.

#include <vector>

#include "engine/Card.h"
#include "engine/ContractCommand.h"
#include "engine/search/LineAction.h"

namespace SolitaireEngine::Search {

/// The line as the engine's contract commands (same numbers, same ids).
std::vector<ContractCommand> ToContractCommands(const std::vector<LineAction>& line);

/// Contract commands as a line (the inverse of ToContractCommands).
std::vector<LineAction> FromContractCommands(const std::vector<ContractCommand>& commands);

/// The ids of dealt cards, in their order (what the solver takes as a deal).
std::vector<int> CardIds(const std::vector<Model::Card>& cards);

/// Face-down cards with the given ids, in order, ready to be dealt by the engine.
std::vector<Model::Card> CardsOf(const std::vector<int>& ids);

} // namespace SolitaireEngine::Search
