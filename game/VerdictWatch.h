#pragma once
// Keeps the live verdict on the table as it lies: asks again whenever the table changes,
// and remembers how far back along the undo history the last winnable table lies.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/search/LiveVerdict.h"

namespace game {

/// The stage manager's view of the live verdict.
class VerdictWatch {
public:
    /// Watches through `verdict` (none: nothing is ever known).
    explicit VerdictWatch(SolitaireEngine::Search::LiveVerdict* verdict) : verdict(verdict) {}

    /// Once a frame, with the table, its rules, the length of the undo history and the game
    /// (a new deal, restart or reset is a new game): asks again when the table changed,
    /// then picks up an answer. True when the table has just been proven lost.
    bool Update(const SolitaireEngine::Model::Data& table,
                const SolitaireEngine::Search::LiveRules& rules, std::size_t depth,
                std::uint64_t game);
    /// Drops the search: no table is watched until the next Update.
    void Stop();

    /// The answer for the table as it lay at the last Update (null when none).
    const SolitaireEngine::Search::LiveAnswer* Answer() const;
    /// The table is proven lost (the search tried everything under the game's rules).
    bool IsLost() const;
    /// Undos that bring back the last table known to be winnable (0 when it is this one, or
    /// when no table of this game is known to be winnable).
    std::size_t UndosToWinnable() const {
        return winnableDepth && depth > *winnableDepth ? depth - *winnableDepth : 0;
    }
    /// The verdict runs at all.
    bool IsWatching() const { return verdict != nullptr; }

private:
    SolitaireEngine::Search::LiveVerdict* verdict;
    std::string key;                // the table last asked about, with its recycles
    std::uint64_t game = 0;         // the game it belongs to
    bool watching = false;          // a table has been asked about since the last Stop
    std::size_t depth = 0;          // the undo history's length for that table
    std::optional<std::size_t> winnableDepth; // the last table on the history known winnable
    SolitaireEngine::Search::LiveAnswer::Kind seen =
        SolitaireEngine::Search::LiveAnswer::Kind::None;
};

} // namespace game
