#pragma once
// The answer of one search.

#include <cstdint>
#include <vector>

#include "engine/search/LineAction.h"

namespace SolitaireEngine::Search {

/// What the search found out about a position.
enum class Verdict {
    Winnable,   ///< won, and `line` wins it
    Unwinnable, ///< every line was tried: none wins under the rules asked for
    Undecided,  ///< the budget ran out first
};

/// Why an undecided search stopped.
enum class StopReason {
    None,   ///< the search ran to its end
    Time,   ///< the time (or node) budget was spent
    Memory, ///< the transposition table was full
    Depth,  ///< some line was longer than the depth budget
};

/// Verdict, winning line and the cost of the search.
struct SearchResult {
    Verdict verdict = Verdict::Undecided; ///< the answer
    StopReason stop = StopReason::None;   ///< why an undecided search stopped
    std::vector<LineAction> line;         ///< the winning line (only when Winnable)
    int recycles = 0;                     ///< recycles the winning line makes
    std::uint64_t nodes = 0;              ///< positions entered
    double seconds = 0.0;                 ///< time spent
};

} // namespace SolitaireEngine::Search
