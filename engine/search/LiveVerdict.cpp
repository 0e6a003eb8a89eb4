// Index
//   1. budget, making and ending the worker
//   2. asking: answers known without a search, handing over a search
//   3. the worker thread and the frame slices
//   4. turning a search result into an answer

#include "engine/search/LiveVerdict.h"

#include <stdexcept>

#include "engine/Logic.h"
#include "engine/SolutionReplay.h"
#include "engine/search/ContractLine.h"
#include "engine/search/TablePosition.h"

namespace SolitaireEngine::Search {

namespace {

constexpr std::size_t kMaxSeen = 512;   // decided tables kept per game
constexpr std::size_t kReuseSteps = 40; // line actions looked through for the table reached
constexpr double kThreadStep = 0.25;    // the worker's steps (it is cancelled within them)

// Gives -1 for no limit, otherwise what remains, never below 0: limit 3 with 1 used gives 2, with
// 4 used gives 0.
int RecyclesLeft(const LiveRules& rules) {
    if (rules.recycleLimit == SearchRules::kUnlimited) {
        return -1;
    }
    return rules.recycleLimit > rules.recyclesUsed ? rules.recycleLimit - rules.recyclesUsed : 0;
}

SearchRules SolverRules(const LiveRules& rules) {
    SearchRules search;
    search.drawCount = rules.isOneCard ? 1 : 3;
    // The search starts at the present table, so its limit is the recycles still left, not the
    // whole game's allowance.
    const int left = RecyclesLeft(rules);
    search.recycleLimit = left < 0 ? SearchRules::kUnlimited : left;
    return search;
}

} // namespace

// ---- 1. budget, making and ending the worker ------------------------------------------------

SearchBudget LiveVerdictBudget() {
    SearchBudget budget;
    budget.seconds = 2.0;
    budget.nodes = 20'000'000;
    // 32 shifted left by 20 bits is 33,554,432 bytes, or 32 MiB.
    budget.tableBytes = std::size_t{32} << 20;
    budget.quickStart = true;
    return budget;
}

// The solver and its thread are made by the first Start, so the search table takes no memory until
// a search is needed.
LiveVerdict::LiveVerdict(const Options& options) : options_(options) {}

LiveVerdict::~LiveVerdict() {
    if (worker_.joinable()) {
        {
            // Setting `quit_` under the lock keeps the worker from missing it between its test and
            // its sleep, and from clearing `cancel_` afterwards. The lock is released before the
            // join because the worker needs it to see the flag.
            std::lock_guard lock(mutex_);
            quit_ = true;
            cancel_ = true;
        }
        wake_.notify_all();
        worker_.join();
    }
}

// ---- 2. asking ------------------------------------------------------------------------------

std::string LiveVerdict::CacheKey(const Model::Data& table, const LiveRules& rules) {
    // Recycles are part of the key because the same layout can have another verdict with fewer
    // left. The colon keeps limit 1 with 12 used ("1:12") apart from limit 11 with 2 used
    // ("11:2").
    return TableKey(table) + (rules.isOneCard ? '1' : '3') + std::to_string(rules.recycleLimit) +
           ':' + std::to_string(rules.recyclesUsed);
}

// Tries the remembered verdicts first, then what the previous answer implies for a table reached
// by play. It compares against `lastTable_`, `lastRules_` and `answer_`, so it must run before Ask
// replaces them.
std::optional<LiveAnswer> LiveVerdict::Reuse(const Model::Data& table, const LiveRules& rules,
                                             bool byPlay) const {
    const auto seen = seen_.find(CacheKey(table, rules));
    if (seen != seen_.end()) {
        return seen->second;
    }
    // The recycles used are left out of this comparison, since play within one game may raise
    // them.
    const bool sameGame = lastTable_ && lastRules_.isOneCard == rules.isOneCard &&
                          lastRules_.recycleLimit == rules.recycleLimit;
    if (!byPlay || !sameGame) {
        return std::nullopt;
    }
    // Whatever is played from a lost table stays lost.
    if (answer_.kind == LiveAnswer::Kind::Lost) {
        LiveAnswer lost;
        lost.kind = LiveAnswer::Kind::Lost;
        return lost;
    }
    if (answer_.kind != LiveAnswer::Kind::Winnable) {
        return std::nullopt;
    }
    // The player may have played the line's next steps: then the rest of it wins.
    Model::Data copy = lastTable_->Copy();
    Logic logic(copy, Utility::Utils(0));
    // The replay starts from the previous table, so it gets the allowance that held there;
    // `recycles` counts up separately to be compared with the new rules.
    int recyclesLeft = RecyclesLeft(lastRules_);
    int recycles = lastRules_.recyclesUsed;
    const std::string wanted = TableKey(table);
    const auto& line = answer_.line;
    for (std::size_t i = 0; i < line.size() && i < kReuseSteps; ++i) {
        if (!SolutionReplay::Play(copy, logic, line, i, rules.isOneCard, recyclesLeft).empty()) {
            break;
        }
        recycles += line[i].Action() == ContractCommand::State::ReverseDeck ? 1 : 0;
        // A turn belongs to the move after it: the table is only whole after that move.
        if (line[i].Action() != ContractCommand::State::TurnCard &&
            recycles == rules.recyclesUsed && TableKey(copy) == wanted) {
            LiveAnswer rest;
            rest.kind = LiveAnswer::Kind::Winnable;
            // The steps already played are dropped: a match after index 2 leaves the line from
            // index 3 on. A match on the last action leaves an empty line.
            rest.line.assign(line.begin() + static_cast<std::ptrdiff_t>(i + 1), line.end());
            return rest;
        }
    }
    return std::nullopt;
}

std::uint64_t LiveVerdict::Ask(const Model::Data& table, const LiveRules& rules, bool byPlay) {
    const std::uint64_t ticket = ++nextTicket_;
    std::optional<LiveAnswer> known = Reuse(table, rules, byPlay);
    lastTable_ = table.Copy();
    lastRules_ = rules;
    if (known) {
        // The question is settled, so a search still under way for an earlier table is dropped.
        Cancel();
        known->ticket = ticket;
        known->reused = true;
        known->nodes = 0;
        known->seconds = 0.0;
        answer_ = std::move(*known);
        seen_.emplace(CacheKey(table, rules), answer_);
        return ticket;
    }
    Job job;
    job.ticket = ticket;
    job.table = table.Copy();
    job.rules = rules;
    answer_ = LiveAnswer{};
    answer_.ticket = ticket;
    try {
        // A table that cannot be made into a position is answered Undecided with the reason,
        // instead of passing the exception on to the caller.
        job.position = TablePosition(table);
    } catch (const std::invalid_argument& error) {
        Cancel();
        answer_.kind = LiveAnswer::Kind::Undecided;
        answer_.problem = error.what();
        return ticket;
    }
    answer_.kind = LiveAnswer::Kind::Searching;
    Start(std::move(job));
    return ticket;
}

// Drops the running job and a result not yet fetched, but leaves `answer_` alone, so a cancelled
// question still reads Searching. The changed `wanted_` makes the worker discard a result it is
// just finishing.
void LiveVerdict::Cancel() {
    sliced_.reset();
    if (worker_.joinable()) {
        std::lock_guard lock(mutex_);
        pending_.reset();
        done_.reset();
        wanted_ = 0;
        cancel_ = true;
    }
}

void LiveVerdict::Start(Job job) {
    if (!solver_) {
        solver_ = std::make_unique<DealSolver>(SearchRules{}, options_.budget);
        if (options_.mode == Mode::Thread) {
            // The flag is handed over before the thread starts. From then on only the worker uses
            // the solver; the jobs and answers pass between the threads under the mutex.
            solver_->SetCancel(&cancel_);
            worker_ = std::thread([this] { WorkerLoop(); });
        }
    }
    if (options_.mode == Mode::Sliced) {
        solver_->SetRules(SolverRules(job.rules));
        solver_->Begin(job.position);
        sliced_ = std::move(job);
        return;
    }
    {
        std::lock_guard lock(mutex_);
        wanted_ = job.ticket;
        // There is one waiting place, so a newer job replaces one the worker has not yet taken.
        pending_ = std::move(job);
        done_.reset();
        cancel_ = true; // the worker drops the search under way, if any
    }
    wake_.notify_all();
}

// ---- 3. the worker thread and the frame slices ----------------------------------------------

void LiveVerdict::WorkerLoop() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return quit_ || pending_.has_value(); });
            if (quit_) {
                return;
            }
            job = std::move(*pending_);
            pending_.reset();
            // Cleared under the same lock that takes the job, so a cancel set later concerns this
            // job or a newer one and cannot be wiped out here.
            cancel_ = false;
        }
        solver_->SetRules(SolverRules(job.rules));
        solver_->Begin(job.position);
        bool finished = false;
        // Step says false both at the end of a slice and when cancelled; the flag tells the two
        // apart, and a plain slice end just searches on.
        while (!(finished = solver_->Step(kThreadStep))) {
            if (cancel_.load(std::memory_order_relaxed)) {
                break;
            }
        }
        if (!finished) {
            continue;
        }
        // The replay runs outside the lock, so the asking thread is not held up meanwhile.
        LiveAnswer answer = Conclude(job, solver_->Result());
        {
            std::lock_guard lock(mutex_);
            // The question may have changed since the search ended: if job 7 finishes after ticket
            // 8 was asked, its result is dropped.
            if (job.ticket != wanted_) {
                continue;
            }
            done_ = std::move(answer);
        }
        wake_.notify_all();
    }
}

void LiveVerdict::Update() {
    if (sliced_) {
        // The line's replay after the last slice stays well inside the frame's share.
        if (solver_->Step(options_.sliceSeconds * 0.8)) {
            LiveAnswer answer = Conclude(*sliced_, solver_->Result());
            sliced_.reset();
            Adopt(std::move(answer));
        }
        return;
    }
    if (!worker_.joinable()) {
        return;
    }
    std::optional<LiveAnswer> answer;
    {
        std::lock_guard lock(mutex_);
        // The swap takes the answer and leaves `done_` empty, so one result is adopted once and
        // the lock is held only briefly.
        answer.swap(done_);
    }
    if (answer) {
        Adopt(std::move(*answer));
    }
}

// With a worker this sleeps until a result or a cancel shows; in sliced mode it runs the slices
// one after another on the calling thread.
void LiveVerdict::WaitForAnswer() {
    while (answer_.kind == LiveAnswer::Kind::Searching) {
        if (worker_.joinable()) {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return done_.has_value() || wanted_ != answer_.ticket; });
            if (wanted_ != answer_.ticket) {
                return; // cancelled: nothing will come
            }
        } else if (!sliced_) {
            // With neither a worker nor a sliced job nothing could change the answer, and the loop
            // would never end.
            return;
        }
        Update();
    }
}

// ---- 4. turning a search result into an answer ----------------------------------------------

LiveAnswer LiveVerdict::Conclude(const Job& job, const SearchResult& result) const {
    LiveAnswer answer;
    answer.ticket = job.ticket;
    answer.nodes = result.nodes;
    answer.seconds = result.seconds;
    switch (result.verdict) {
    case Verdict::Winnable: {
        // The engine plays the line on a copy of the table under the game's own rules before
        // anyone is told the table is won.
        std::vector<ContractCommand> line = ToContractCommands(result.line);
        // The replay uses the job's own table and rules, the ones searched, with the same number
        // of recycles left as the solver was given.
        const ReplayResult replay = SolutionReplay::ReplayFrom(job.table, line, job.rules.isOneCard,
                                                               RecyclesLeft(job.rules));
        if (replay.won) {
            answer.kind = LiveAnswer::Kind::Winnable;
            answer.line = std::move(line);
        } else {
            // A line that fails to replay does not prove that no other line wins, so the answer is
            // not Lost.
            answer.kind = LiveAnswer::Kind::Undecided;
            answer.problem = "the search's line does not replay (action " +
                             std::to_string(replay.action) + ": " + replay.reason + ")";
        }
        break;
    }
    case Verdict::Unwinnable:
        answer.kind = LiveAnswer::Kind::Lost;
        break;
    case Verdict::Undecided:
        answer.kind = LiveAnswer::Kind::Undecided;
        break;
    }
    return answer;
}

void LiveVerdict::Adopt(LiveAnswer answer) {
    // An answer to an earlier question must not replace the state of the current one.
    if (answer.ticket != answer_.ticket) {
        return;
    }
    answer_ = std::move(answer);
    // Undecided answers are not remembered, so asking about that table again can start a new
    // search.
    if (answer_.kind == LiveAnswer::Kind::Winnable || answer_.kind == LiveAnswer::Kind::Lost) {
        if (seen_.size() >= kMaxSeen) {
            seen_.clear();
        }
        if (lastTable_) {
            // The ticket matched, so `lastTable_` and `lastRules_` are still those this answer was
            // asked for.
            seen_.emplace(CacheKey(*lastTable_, lastRules_), answer_);
        }
    }
}

} // namespace SolitaireEngine::Search
