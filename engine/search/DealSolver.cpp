// Index
//   1. rules, buffers, the schedule of move orders
//   2. beginning, stepping and finishing a search
//   3. table keys and ranks: the deck cursor and the recycles made
//   4. the depth-first search

#include "engine/search/DealSolver.h"

#include <algorithm>
#include <iterator>
#include <span>

#include "engine/search/BuriedCards.h"
#include "engine/search/LineWriter.h"

namespace SolitaireEngine::Search {

DealSolver::DealSolver(const SearchRules& rules, const SearchBudget& budget)
    : rules_(rules), budget_(budget), generator_(rules), table_(budget.tableBytes),
      moves_(static_cast<std::size_t>(budget.maxDepth + 1) * MoveGenerator::kMaxMoves),
      path_(static_cast<std::size_t>(budget.maxDepth + 1)) {
    SetRules(rules);
}

// ---- 1. rules, buffers, the schedule of move orders ------------------------------------------

void DealSolver::SetRules(const SearchRules& rules) {
    rules_ = rules;
    generator_ = MoveGenerator(rules);
    // With one card drawn at a time and no recycle limit, every deck card is always in
    // reach, so where the waste ends makes no difference to the position.
    const bool unlimited = rules.recycleLimit == SearchRules::kUnlimited;
    if (rules.drawCount == 1) {
        keying_ = unlimited ? Keying::Layout : Keying::RecyclesThenCursor;
    } else {
        keying_ = unlimited ? Keying::CursorClass : Keying::RecyclesAndCursorClass;
    }
    limitedRecycles_ = rules.recycleLimit != SearchRules::kUnlimited;
}

std::size_t DealSolver::Bytes() const {
    return table_.Bytes() + (moves_.size() + path_.size()) * sizeof(SearchMove);
}

SearchResult DealSolver::SolveDeal(const std::vector<int>& dealIds) {
    return Solve(SearchPosition::FromDeal(dealIds));
}

namespace {

// Move orders and the share of the budget each run gets, in running order.
struct Phase {
    int order;
    double share;
};
constexpr Phase kPhases[] = {{0, 0.04}, {1, 0.04}, {2, 0.04}, {3, 0.04},
                             {0, 0.40}, {1, 0.16}, {2, 0.14}, {3, 0.14}};
// With a quick start, very short runs of every order come first: most tables reached in
// play fall to one of them within a few milliseconds.
constexpr Phase kQuickPhases[] = {{0, 0.005}, {1, 0.005}, {2, 0.005}, {3, 0.005},
                                  {0, 0.03},  {1, 0.03},  {2, 0.03},  {3, 0.03},
                                  {0, 0.42},  {1, 0.16},  {2, 0.14},  {3, 0.14}};

MoveOrder OrderOf(int index, bool limitedRecycles) {
    MoveOrder order;
    // Under a recycle limit, a card that needs the waste turned over comes after the cards
    // this pass still offers: a recycle spent early is missed at the end.
    order.recycle = limitedRecycles ? 45 : 0;
    // In the last pass, the cards a draw goes over are held down in the waste from then on:
    // the nearer deck cards come first.
    order.drawnOver = 10;
    if (index == 1) {
        order.deckToTableau = 90; // deck cards onto the tableau before anything else but home
    } else if (index == 2) {
        order.homeFromTableau = 55; // cards home only after building and uncovering
        order.homeFromDeck = 54;
    } else if (index == 3) {
        order.uncover = 110; // turning cards up before anything else
        order.fromHome = 70;
    }
    return order;
}

} // namespace

// ---- 2. beginning, stepping and finishing a search -------------------------------------------

SearchResult DealSolver::Solve(const SearchPosition& position) {
    Begin(position);
    // One step longer than the whole budget: only the budget ends it.
    while (!Step(budget_.seconds + 1.0)) {
        if (cancel_ && cancel_->load(std::memory_order_relaxed)) {
            break;
        }
    }
    return result_;
}

void DealSolver::Begin(const SearchPosition& position) {
    state_ = SearchState::FromPosition(position);
    initial_ = state_;
    nodes_ = 0;
    table_.Clear();
    depthCut_ = false;
    result_ = SearchResult{};
    finished_ = false;
    phase_ = 0;
    phaseOpen_ = false;
    nodeShare_ = 0.0;
    spent_ = phaseEnd_ = Clock::duration{};
    last_ = Outcome::Stopped;
    stop_ = StopReason::None;
    // Cards buried for ever under cards that need them first end the search before it starts.
    buried_ = BuriedCards::AnyIn(state_, rules_.drawCount, rules_.MayRecycle(0));
}

bool DealSolver::Step(double seconds) {
    const auto toDuration = [](double s) {
        return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(s));
    };
    const Clock::duration budget = toDuration(budget_.seconds);
    const Clock::time_point stepEnd = Clock::now() + toDuration(seconds);
    while (!finished_) {
        if (buried_) {
            Finish(Outcome::Lost);
            break;
        }
        const std::span<const Phase> phases = budget_.quickStart
                                                  ? std::span<const Phase>(kQuickPhases)
                                                  : std::span<const Phase>(kPhases);
        if (phase_ >= phases.size()) {
            Finish(last_);
            break;
        }
        const Phase& phase = phases[phase_];
        if (!phaseOpen_) {
            // A run's time is what is left up to its share of the budget, so time an earlier
            // run did not use goes to the next one.
            phaseEnd_ += std::chrono::duration_cast<Clock::duration>(budget * phase.share);
            nodeShare_ += phase.share;
            nodeLimit_ =
                budget_.nodes
                    ? static_cast<std::uint64_t>(static_cast<double>(budget_.nodes) * nodeShare_)
                    : ~std::uint64_t{0};
            generator_.SetOrder(OrderOf(phase.order, limitedRecycles_));
            phaseOpen_ = true;
        }
        const Clock::time_point begun = Clock::now();
        if (begun >= stepEnd) {
            return false;
        }
        state_ = initial_;
        const Outcome outcome = RunPhase(std::min(stepEnd, begun + (phaseEnd_ - spent_)));
        spent_ += Clock::now() - begun;
        if (outcome == Outcome::Won || (outcome == Outcome::Lost && !depthCut_)) {
            Finish(outcome);
            break;
        }
        const bool sliceOver = outcome == Outcome::Stopped && stop_ == StopReason::Time &&
                               nodes_ < nodeLimit_ && spent_ < phaseEnd_;
        if (sliceOver) {
            return false; // the same run goes on in the next step
        }
        // The positions a run finished stay in the table for the next one (see Search),
        // unless the table is full, or a depth cut left unproven losses among them.
        if (outcome == Outcome::Lost || stop_ == StopReason::Memory) {
            table_.Clear();
            depthCut_ = false;
        }
        last_ = outcome;
        phaseOpen_ = false;
        ++phase_;
        if (stop_ == StopReason::Time &&
            (spent_ >= budget || (budget_.nodes && nodes_ >= budget_.nodes))) {
            Finish(outcome);
        }
    }
    return true;
}

void DealSolver::Finish(Outcome outcome) {
    finished_ = true;
    SearchResult& result = result_;
    result = SearchResult{};
    result.nodes = nodes_;
    if (outcome == Outcome::Won) {
        result.verdict = Verdict::Winnable;
        const std::vector<SearchMove> line(path_.begin(), path_.begin() + pathLength_);
        result.line = WriteLine(initial_, rules_, line);
        result.recycles = CountRecycles(result.line);
    } else if (outcome == Outcome::Lost && !depthCut_) {
        result.verdict = Verdict::Unwinnable;
    } else {
        result.verdict = Verdict::Undecided;
        result.stop = outcome == Outcome::Stopped ? stop_ : StopReason::Depth;
    }
    result.seconds = std::chrono::duration<double>(spent_).count();
}

DealSolver::Outcome DealSolver::RunPhase(Clock::time_point deadline) {
    stop_ = StopReason::None;
    pathLength_ = 0;
    deadline_ = deadline;
    return Search(0, 0, 0, 0, false); // Begin looked for buried cards
}

// ---- 3. table keys and ranks: the deck cursor and the recycles made ---------------------------

int DealSolver::CursorKey(int recyclesUsed) const {
    const int cursor = state_.cursor;
    switch (keying_) {
    case Keying::Layout:
    case Keying::RecyclesThenCursor:
        return -1;
    case Keying::CursorClass:
        // Three at a time with no recycle limit, the waste tops in reach from cursor c are
        // the ones every pass shows (indices 2, 5, 8, .. and the last card), plus the current
        // top and every third card after it: indices c - 1, c + 2, .. . A cursor at a
        // multiple of three (like a fresh stock) or at the stock's end adds nothing to the
        // passes; the others add a tail of the indices one below theirs modulo three. Within
        // such a class a lower cursor reaches every card a higher one does (see TableRank);
        // the key is the class.
        return cursor % 3 == 0 || cursor == state_.deckCount ? 0 : cursor % 3;
    case Keying::RecyclesAndCursorClass:
        // With a recycle limit, the current top and every third card after it are in reach
        // without a recycle, the rest only after one: cursors one apart modulo three reach
        // different cards, and so do positions with different recycles left.
        return recyclesUsed * 3 + cursor % 3;
    }
    return cursor;
}

int DealSolver::TableRank(int recyclesUsed) const {
    const int cursor = state_.cursor;
    switch (keying_) {
    case Keying::Layout:
        return 0;
    case Keying::CursorClass:
        // Every deck move leads where it leads whatever the cursor was, and the other moves
        // keep it, so a position with a lower cursor of the same class can do all that one
        // with a higher cursor can: the table takes it as already seen.
        return cursor % 3 == 0 || cursor == state_.deckCount ? 0 : cursor / 3;
    case Keying::RecyclesThenCursor: {
        // One at a time with a recycle limit, the cards in reach without a recycle are the
        // waste top and the whole stock, indices c - 1 and up, and a recycle brings any card
        // up. So fewer recycles used can do all that more can, whatever the cursors (the
        // recycle the other side saves reaches any card its cursor does), and with as many
        // recycles a lower cursor can do all that a higher one can: one number orders both.
        const int reach = cursor > 0 ? cursor - 1 : 0;
        return std::min(recyclesUsed * kMaxDeckCards + reach, TranspositionTable::kTopRank);
    }
    case Keying::RecyclesAndCursorClass:
        // Within a class, a lower cursor reaches every card a higher one does.
        return cursor / 3;
    }
    return recyclesUsed;
}

// ---- 4. the depth-first search ---------------------------------------------------------------

bool DealSolver::OutOfTime() {
    if (nodes_ >= nodeLimit_ ||
        ((nodes_ & 1023) == 0 &&
         (Clock::now() >= deadline_ || (cancel_ && cancel_->load(std::memory_order_relaxed))))) {
        stop_ = StopReason::Time;
        return true;
    }
    return false;
}

std::uint64_t DealSolver::KeyOf(CardId host, int recyclesUsed) const {
    // A position where only building on a card is worth trying has its own entry: what
    // its few moves found says nothing about the same position with every move open.
    const std::uint64_t key = state_.HashWith(CursorKey(recyclesUsed));
    return host ? key ^ (0x9e3779b97f4a7c15ULL * (host + 1)) : key;
}

bool DealSolver::MayHoldCardsDown(const SearchMove& move, int cursorBefore) {
    // The other moves only ever free more: a card turned up, a card brought down from its
    // foundation, the waste top played (which brings up the one under it), with the piles,
    // the deck and the foundations otherwise as they were. So a position they lead to frees
    // all that the one before did. A deck card drawn to first leaves the cards drawn over
    // it in the waste; a card gone home no longer takes a card on the tableau.
    const bool deck =
        move.kind == MoveKind::DeckToTableau || move.kind == MoveKind::DeckToFoundation;
    return (deck && move.from + 1 != cursorBefore) || move.recycle != 0 ||
           move.kind == MoveKind::TableauToFoundation || move.kind == MoveKind::DeckToFoundation;
}

DealSolver::Outcome DealSolver::Search(int depth, int recyclesUsed, CardId host, std::uint64_t key,
                                       bool newlyHeld) {
    if (state_.IsWon()) {
        pathLength_ = depth;
        return Outcome::Won;
    }
    ++nodes_;
    if (OutOfTime()) {
        return Outcome::Stopped;
    }
    if (depth >= budget_.maxDepth) {
        depthCut_ = true;
        return Outcome::Lost;
    }
    // A safe move home is the only child; the position itself need not be remembered.
    SearchMove forced;
    if (generator_.FindForced(state_, forced)) {
        const MoveUndo undo = state_.Apply(forced);
        path_[depth] = forced;
        const Outcome outcome = Search(depth + 1, recyclesUsed + forced.recycle, host, 0, true);
        state_.Revert(forced, undo);
        return outcome;
    }
    // The table keeps what runs with other move orders found, which stays sound: every
    // position a run finished (searched to the end without a win) leads, by moves the
    // generator makes whatever the order, only to positions in the table or to positions on
    // the line being searched when the run stopped. Those unfinished positions are forgotten
    // as the run unwinds, so a later run searches them again, and any win they lead to is
    // still reachable from the start through positions that are not in the table.
    const std::uint64_t hash = key ? key : KeyOf(host, recyclesUsed);
    if (table_.Enter(hash, TableRank(recyclesUsed))) {
        return Outcome::Lost;
    }
    if (table_.IsFull()) {
        stop_ = StopReason::Memory;
        table_.Forget(hash);
        return Outcome::Stopped;
    }
    // With the last recycle made, the deck holds cards down like face-down cards: a position
    // that can never free one of them is lost, and so stays in the table.
    if (newlyHeld && limitedRecycles_ && !rules_.MayRecycle(recyclesUsed) &&
        BuriedCards::AnyIn(state_, rules_.drawCount, false)) {
        return Outcome::Lost;
    }
    SearchMove* moves = &moves_[static_cast<std::size_t>(depth) * MoveGenerator::kMaxMoves];
    const int count = generator_.Generate(state_, recyclesUsed, moves, host);
    std::uint64_t nextKey = 0;
    MoveKeys nextPiles;
    for (int i = 0; i < count; ++i) {
        const std::uint64_t childKey = nextKey;
        const MoveKeys childPiles = nextPiles;
        if (i + 1 < count) {
            // Fetch the next sibling's table slot while this child is searched; its key and
            // its piles' hashes are kept for when it is entered.
            const MoveUndo next = state_.Apply(moves[i + 1]);
            nextKey = KeyOf(generator_.HostOf(moves[i + 1], next.card),
                            recyclesUsed + moves[i + 1].recycle);
            nextPiles = state_.KeysAfter(moves[i + 1]);
            table_.Prefetch(nextKey);
            state_.Revert(moves[i + 1], next);
        }
        const SearchMove move = moves[i];
        const MoveUndo undo = state_.Apply(move, i > 0 ? &childPiles : nullptr);
        const CardId childHost = generator_.HostOf(move, undo.card);
        path_[depth] = move;
        const Outcome outcome = Search(depth + 1, recyclesUsed + move.recycle, childHost, childKey,
                                       MayHoldCardsDown(move, undo.cursor));
        state_.Revert(move, undo);
        if (outcome != Outcome::Lost) {
            if (outcome == Outcome::Stopped) {
                table_.Forget(hash);
            }
            return outcome;
        }
    }
    return Outcome::Lost;
}

} // namespace SolitaireEngine::Search
