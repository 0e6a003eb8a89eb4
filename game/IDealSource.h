#pragma once
// Where new deals come from: a stored record (deck line, solution line) of the
// table of the draw mode asked for.

#include <array>
#include <string>

namespace game {

/// A stored solvable deal with its winning line.
using DealRecord = std::array<std::string, 2>;

/// Picks stored records for new deals.
class IDealSource {
public:
    virtual ~IDealSource() = default;
    /// A record of the one-card (true) or three-card table.
    virtual DealRecord Get(bool isOneCard) = 0;
};

} // namespace game
