#pragma once
// Full-information depth-first solver for one position.

#include <atomic>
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

    /// Starts a search of the position that Step carries on, a slice at a time; throws
    /// std::invalid_argument for an impossible position. Solve is Begin, then Step until done.
    void Begin(const SearchPosition& position);
    /// Searches on for at most `seconds` (the budget still counts only searching time);
    /// true once the search begun last has its answer. A slice that ends in the middle of a
    /// run leaves the positions it finished in the table, so the next slice, which starts
    /// the run again from the top, goes straight back to where it was.
    bool Step(double seconds);
    /// The answer of the search begun last, once Step has said true.
    const SearchResult& Result() const { return result_; }

    /// A flag another thread may set to stop a running Step within a fraction of a
    /// millisecond (Step then answers false, as at the end of a slice); null for none.
    void SetCancel(const std::atomic<bool>* cancel) { cancel_ = cancel; }

    /// Bytes the solver holds for its table and buffers.
    std::size_t Bytes() const;

private:
    enum class Outcome { Won, Lost, Stopped };

    using Clock = std::chrono::steady_clock;

    Outcome RunPhase(Clock::time_point deadline);
    void Finish(Outcome outcome);
    // `key` is the position's table key when the caller has it already, else 0.
    // `newlyHeld` says the move that led here may have left a card held down for ever (see
    // MayHoldCardsDown); forced moves always may.
    Outcome Search(int depth, int recyclesUsed, CardId host, std::uint64_t key, bool newlyHeld);
    static bool MayHoldCardsDown(const SearchMove& move, int cursorBefore);
    std::uint64_t KeyOf(CardId host, int recyclesUsed) const;
    bool OutOfTime();
    int CursorKey(int recyclesUsed) const;
    int TableRank(int recyclesUsed) const;

    SearchRules rules_;
    SearchBudget budget_;
    MoveGenerator generator_;
    TranspositionTable table_;
    std::vector<SearchMove> moves_; // kMaxMoves per depth
    std::vector<SearchMove> path_;  // the current line, one move per depth
    SearchState state_;
    // How the deck cursor and the recycles made enter a position's table key and rank
    // (see CursorKey and TableRank).
    enum class Keying { Layout, CursorClass, RecyclesThenCursor, RecyclesAndCursorClass };
    Keying keying_ = Keying::Layout;
    bool limitedRecycles_ = false;
    StopReason stop_ = StopReason::None;
    bool depthCut_ = false;
    std::uint64_t nodes_ = 0;
    std::uint64_t nodeLimit_ = 0; // where the current run stops
    int pathLength_ = 0;
    Clock::time_point deadline_;
    const std::atomic<bool>* cancel_ = nullptr;

    // The search begun last, carried on by Step.
    SearchState initial_;
    SearchResult result_;
    bool finished_ = true;
    bool buried_ = false;
    std::size_t phase_ = 0;      // the run under way, an index into the phase table
    bool phaseOpen_ = false;     // that run has started (and may be carried on)
    double nodeShare_ = 0.0;     // share of the node budget up to the end of that run
    Clock::duration spent_{};    // time spent searching so far
    Clock::duration phaseEnd_{}; // searching time at which the run under way ends
    Outcome last_ = Outcome::Stopped;
};

} // namespace SolitaireEngine::Search
