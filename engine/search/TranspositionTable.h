#pragma once
// Fixed-size table of the positions a search has already entered.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace SolitaireEngine::Search {

/// Open-addressing set of 64-bit position hashes, each with the fewest recycles (or other
/// rank) it was entered with. Allocated once; clearing between searches is a generation bump.
class TranspositionTable {
public:
    /// A table that takes at most `bytes` of memory (at least a few thousand entries).
    explicit TranspositionTable(std::size_t bytes);

    /// Forgets every entry.
    void Clear();

    /// Ranks at or above this are never taken as seen.
    static constexpr int kTopRank = 127;

    /// Records the position; true when it was already entered with no more recycles used
    /// (so entering it again cannot find anything new). Any rank 0..126 where a lower one can
    /// do all a higher one can may stand for the recycles; kTopRank or more is never taken as
    /// seen.
    bool Enter(std::uint64_t hash, int recyclesUsed);

    /// Forgets the entry of one position (if it is there), as if it had never been entered.
    void Forget(std::uint64_t hash);

    /// Asks the processor to fetch the slot of a hash that Enter will soon look at.
    void Prefetch(std::uint64_t hash) const {
        __builtin_prefetch(&slots_[static_cast<std::size_t>(hash) & mask_]);
    }

    /// True when the table is too full to take more entries.
    bool IsFull() const { return used_ >= limit_; }

    /// Entries recorded since the last Clear.
    std::size_t Used() const { return used_; }

    /// Bytes held by the table.
    std::size_t Bytes() const { return (mask_ + 1) * sizeof(std::uint64_t); }

private:
    struct Release {
        void operator()(std::uint64_t* slots) const { std::free(slots); }
    };
    std::unique_ptr<std::uint64_t[], Release> slots_;
    std::size_t mask_ = 0;
    std::size_t used_ = 0;
    std::size_t limit_ = 0;
    std::uint64_t generation_ = 1;
};

} // namespace SolitaireEngine::Search
