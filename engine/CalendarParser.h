#pragma once
// Reads the two lines of a stored deal: the deck line (52 cards) and the solution line.

#include <string_view>
#include <vector>

#include "engine/Card.h"
#include "engine/ContractCommand.h"
#include "engine/DealTextError.h"

namespace SolitaireEngine {

/// Parsers of the deal text; they keep no state.
class CalendarParser {
public:
    /// 52 cards "id:rank:suit:face" joined by "*"; throws DealTextError naming the bad field.
    static std::vector<Model::Card> DeckParse(std::string_view text);
    /// Actions "action:idFrom:idTo" joined by "*"; throws DealTextError naming the bad action.
    static std::vector<ContractCommand> SolutionCommandsParse(std::string_view text);
};

} // namespace SolitaireEngine
