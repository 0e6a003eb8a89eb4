#pragma once
// Writes a deal and its solution as the two CR LF lines of a deal-table record.

#include <string>
#include <vector>

#include "engine/Card.h"
#include "engine/ContractCommand.h"

namespace SolitaireEngine {

/// The writer side of the deal text.
class DealTextWriter {
public:
    /// "id:rank:suit:face" per card, joined by "*".
    static std::string ConvertDeckToString(const std::vector<Model::Card>& deck);
    /// "action:idFrom:idTo" per action, joined by "*".
    static std::string ConvertSolutionToString(const std::vector<ContractCommand>& solution);
    /// The deck line and the solution line, each ended by CR LF.
    static std::string ConvertRecordToString(const std::vector<Model::Card>& deck,
                                             const std::vector<ContractCommand>& solution);
};

} // namespace SolitaireEngine
