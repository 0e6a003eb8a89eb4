#pragma once
// Where new deals come from: a stored record (deck line, solution line) of the
// table of the draw mode asked for.

#include <array>
#include <string>

#include "game/GameRules.h"

namespace game {

/// A stored solvable deal with its winning line.
using DealRecord = std::array<std::string, 2>;

/// Picks stored records for new deals.
class IDealSource {
public:
    virtual ~IDealSource() = default;
    /// A record of the one-card (true) or three-card table, for standard scoring.
    virtual DealRecord Get(bool isOneCard) = 0;
    /// A record for a deal made under rules: in the Vegas modes one winnable within the
    /// mode's recycle limit, with a line that stays within it. A source that knows
    /// nothing of recycles serves the draw mode's records as they are.
    virtual DealRecord GetFor(const GameRules& rules) { return Get(rules.isOneCard); }
};

} // namespace game
