#pragma once
// A whole deal table read into records; a damaged record is skipped with one log line.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Card.h"
#include "engine/ContractCommand.h"

namespace SolitaireEngine {

/// One record of a table, parsed.
struct DealRecord {
    int index = -1;                        ///< record number in the table, from 0
    std::vector<Model::Card> deck;         ///< the 52 cards in dealing order
    std::vector<ContractCommand> solution; ///< the recorded winning line
};

/// Receives one log line.
using DealLog = std::function<void(const std::string&)>;

/// Reader of whole tables.
class DealTable {
public:
    /// Writes the line to standard error with the "engine: " prefix.
    static void LogToStderr(const std::string& line);
    /// Every record that parses, in table order; each damaged one (an empty solution line
    /// included) is logged and left out.
    static std::vector<DealRecord> Read(std::string_view text, const DealLog& log = LogToStderr);
};

} // namespace SolitaireEngine
