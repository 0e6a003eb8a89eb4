#pragma once
// Plays a recorded line from a deal with legal moves only and says whether it wins.

#include <string>
#include <vector>

#include "engine/Card.h"
#include "engine/ContractCommand.h"
#include "engine/Data.h"

namespace SolitaireEngine {

class Logic;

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
    /// Plays line on a copy of table as it lies now (the table itself is not touched), with
    /// at most recyclesLeft turn-overs of the waste (-1: any number).
    static ReplayResult ReplayFrom(const Model::Data& table,
                                   const std::vector<ContractCommand>& line, bool isOneCardSet,
                                   int recyclesLeft = -1);
    /// Plays action i of line on data (with logic over it) after checking it against the
    /// rules; "" when done, else what is wrong (the table is then of no further use). A recycle counts
    /// against recyclesLeft (-1: no limit).
    static std::string Play(Model::Data& data, Logic& logic,
                            const std::vector<ContractCommand>& line, std::size_t i,
                            bool isOneCardSet, int& recyclesLeft);
};

} // namespace SolitaireEngine
