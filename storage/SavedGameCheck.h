#pragma once
// The checks a saved game in progress passes before the table is rebuilt from
// it: the action log and the 13 pile snapshots in their order, each snapshot
// opening with its pile base, every card exactly once, the stock face down, and
// every logged action of a shape the game writes. The replay's legality is
// checked by the engine when the game is rebuilt.

#include "storage/DataCardResumeGroup.h"

#include <string>
#include <vector>

namespace storage {

/// Static checks of a saved game's groups.
class SavedGameCheck {
public:
    /// The pile ids of the snapshots in their stored order: tableau left to right, the
    /// foundations, the stock and the waste.
    static const std::vector<std::int32_t>& PileOrder();
    /// "" when the groups can be trusted; otherwise what is wrong, for the log line.
    static std::string Fault(const std::vector<DataCardResumeGroup>& groups);
    /// "" when one logged action has a shape the game writes; otherwise what is wrong.
    static std::string FaultOfAction(const DataCardResume& action);
};

} // namespace storage
