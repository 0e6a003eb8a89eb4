#pragma once
// Plays a recorded line from a deal with legal moves only and says whether it wins.

#include <string>
#include <vector>

#include "engine/Card.h"
#include "engine/ContractCommand.h"

namespace SolitaireEngine {

/// Outcome of a replay.
struct ReplayResult {
    bool won = false;   ///< all 52 cards ended on the foundations
    int action = -1;    ///< index of the first illegal action, -1 when none
    std::string reason; ///< what went wrong, empty when won
};

/// Replays lines action by action, checking each one against the rules of the game.
class SolutionReplay {
public:
    /// Deals deck and plays line in the given draw mode.
    static ReplayResult Replay(const std::vector<Model::Card>& deck,
                               const std::vector<ContractCommand>& line, bool isOneCardSet);
};

} // namespace SolitaireEngine
