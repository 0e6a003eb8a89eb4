#pragma once
// Full-information depth-first solver for one position.

#include <chrono>
#include <cstdint>
#include <vector>

#include "engine/search/MoveGenerator.h"
#include "engine/search/SearchPosition.h"
#include "engine/search/SearchResult.h"
#include "engine/search/SearchRules.h"
#include "engine/search/SearchState.h"
#include "engine/search/TranspositionTable.h"

namespace SolitaireEngine::Search {

/// Decides whether a position can be won under given rules, and how. One solver may
/// solve many positions in turn; its buffers are allocated once, when it is made.
///
/// A hard winnable deal is often easy under another move order, so the budget is shared
/// out among a few orders: short runs of each first, then longer ones. The positions one
/// run searched to the end stay known to the next, so a proof that the deal is lost builds
/// up across the runs; it does not depend on the order and ends the search at once.
class DealSolver {
public:
    /// A solver for `rules` that stays within `budget`.
    DealSolver(const SearchRules& rules, const SearchBudget& budget);

    /// Changes the rules for the next searches (the buffers stay).
    void SetRules(const SearchRules& rules);

    /// Searches the position; throws std::invalid_argument for an impossible position.
    SearchResult Solve(const SearchPosition& position);

    /// Solves a deal given as 52 ids in dealing order.
    SearchResult SolveDeal(const std::vector<int>& dealIds);

    /// Bytes the solver holds for its table and buffers.
    std::size_t Bytes() const;

private:
    enum class Outcome { Won, Lost, Stopped };

    Outcome RunPhase(std::chrono::steady_clock::time_point deadline);
    // `key` is the position's table key when the caller has it already, else 0.
    Outcome Search(int depth, int recyclesUsed, CardId host, std::uint64_t key);
    std::uint64_t KeyOf(CardId host) const;
    bool OutOfTime();
    int CursorKey() const;
    int TableRank(int recyclesUsed) const;

    SearchRules rules_;
    SearchBudget budget_;
    MoveGenerator generator_;
    TranspositionTable table_;
    std::vector<SearchMove> moves_; // kMaxMoves per depth
    std::vector<SearchMove> path_;  // the current line, one move per depth
    SearchState state_;
    bool withCursor_ = true;
    bool drawThreeUnlimited_ = false;
    StopReason stop_ = StopReason::None;
    bool depthCut_ = false;
    std::uint64_t nodes_ = 0;
    std::uint64_t nodeLimit_ = 0; // where the current run stops
    int pathLength_ = 0;
    std::chrono::steady_clock::time_point deadline_;
};

} // namespace SolitaireEngine::Search
