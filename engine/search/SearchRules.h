#pragma once
// Rule options and resource budget of one search.

#include <cstddef>
#include <cstdint>

namespace SolitaireEngine::Search {

/// The rules a deal is solved under.
struct SearchRules {
    /// Recycle limit meaning "as many as wanted".
    static constexpr int kUnlimited = -1;

    /// Cards turned per draw: 1 or 3.
    int drawCount = 1;
    /// Waste recycles allowed: 0, 2, any other count, or kUnlimited.
    int recycleLimit = kUnlimited;

    /// True when one more recycle is allowed after `used` of them.
    bool MayRecycle(int used) const { return recycleLimit == kUnlimited || used < recycleLimit; }
};

/// How much a search may spend before it answers "undecided".
struct SearchBudget {
    /// Wall-clock limit in seconds.
    double seconds = 1.0;
    /// Limit on positions entered, 0 for none; unlike time, it gives the same answer on any
    /// machine and under any load.
    std::uint64_t nodes = 0;
    /// Size of the transposition table in bytes (the search's only large allocation).
    std::size_t tableBytes = std::size_t{64} << 20;
    /// Deepest line searched; deeper branches leave the verdict undecided.
    int maxDepth = 600;
    /// Very short runs of every move order before the usual schedule (tables in play, where
    /// an answer within a tenth of a second matters more than the last hard deal).
    bool quickStart = false;
};

} // namespace SolitaireEngine::Search
