#pragma once
// Whether the table in front of the player can still be won, worked out while they play.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/ContractCommand.h"
#include "engine/Data.h"
#include "engine/search/DealSolver.h"

namespace SolitaireEngine::Search {

/// What is known of the table last handed to the live verdict.
struct LiveAnswer {
    enum class Kind {
        None,       ///< no table asked about
        Searching,  ///< the search is under way
        Winnable,   ///< won by `line`, which the engine has replayed on a copy of the table
        Lost,       ///< every line was tried under the game's rules: none wins
        Undecided,  ///< the budget ran out first (or the table could not be read)
    };
    Kind kind = Kind::None;
    std::uint64_t ticket = 0;               ///< the Ask this answers
    std::vector<ContractCommand> line;      ///< the winning line from that table (Winnable)
    std::uint64_t nodes = 0;                ///< positions the search entered
    double seconds = 0.0;                   ///< searching time spent on it
    bool reused = false;                    ///< known without a search (see LiveVerdict::Ask)
    std::string problem;                    ///< why a table was left undecided, when not the budget
};

/// The game's rules for one table: the draw, the scoring's recycle limit, recycles made.
struct LiveRules {
    bool isOneCard = true;
    int recycleLimit = SearchRules::kUnlimited; ///< turn-overs a game may make in all
    int recyclesUsed = 0;                       ///< turn-overs made so far
    bool operator==(const LiveRules&) const = default;
};

/// How the live verdict searches.
enum class VerdictMode {
    Thread, ///< a worker thread searches; the caller's thread never waits for it
    Sliced, ///< Update searches for at most one slice of a frame
};
/// Threads where the build has them (the web build without them searches in slices).
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr VerdictMode kDefaultVerdictMode = VerdictMode::Sliced;
#else
inline constexpr VerdictMode kDefaultVerdictMode = VerdictMode::Thread;
#endif

/// 2 s of searching, 20 million positions, a 32 MB table (the search holds under 34 MB).
SearchBudget LiveVerdictBudget();

/// What a live search may spend, and how it runs.
struct LiveVerdictOptions {
    VerdictMode mode = kDefaultVerdictMode;
    SearchBudget budget = LiveVerdictBudget();
    double sliceSeconds = 0.004; ///< the longest slice of a frame (Sliced)
};

/// Runs the search solver on the live table, on a worker thread or, where there are no
/// threads, in slices of a frame. Every Ask cancels the search under way and starts one for
/// the new table; the answer is picked up by Update, once a frame, on the caller's thread.
///
/// Some answers need no search: a table reached by playing the next steps of the last
/// winning line is won by the rest of it; a table reached by play from a table proven lost
/// is lost too; a table seen before (an undo) has the answer it had.
class LiveVerdict {
public:
    using Mode = VerdictMode;
    using Options = LiveVerdictOptions;
    static constexpr Mode kDefaultMode = kDefaultVerdictMode;

    /// Nothing is allocated and no thread starts before the first search.
    explicit LiveVerdict(const Options& options = Options{});
    ~LiveVerdict();
    LiveVerdict(const LiveVerdict&) = delete;
    LiveVerdict& operator=(const LiveVerdict&) = delete;

    /// The table changed: the search under way is dropped and one for this table begins.
    /// `byPlay` says the table was reached from the last one asked about by the player's
    /// own moves (not an undo, nor a new deal). Returns the ticket of the new answer.
    std::uint64_t Ask(const Model::Data& table, const LiveRules& rules, bool byPlay);
    /// No table to decide: the search under way is dropped.
    void Cancel();
    /// Once a frame: a slice of searching (Sliced), then the answer if one has come.
    void Update();
    /// The answer for the table last asked about.
    const LiveAnswer& Answer() const { return answer_; }
    /// Blocks until the table last asked about has its answer (tests and tools only).
    void WaitForAnswer();
    /// The mode the verdict runs in.
    Mode GetMode() const { return options_.mode; }
    /// Bytes the search holds (nothing before the first search).
    std::size_t Bytes() const { return solver_ ? solver_->Bytes() : 0; }

private:
    struct Job {
        std::uint64_t ticket = 0;
        Model::Data table{Model::Data::HolderArray{}};
        LiveRules rules;
        SearchPosition position;
    };

    void WorkerLoop();
    void Start(Job job);
    LiveAnswer Conclude(const Job& job, const SearchResult& result) const;
    void Adopt(LiveAnswer answer);
    std::optional<LiveAnswer> Reuse(const Model::Data& table, const LiveRules& rules,
                                    bool byPlay) const;
    static std::string CacheKey(const Model::Data& table, const LiveRules& rules);

    Options options_;
    std::unique_ptr<DealSolver> solver_;
    LiveAnswer answer_;
    std::uint64_t nextTicket_ = 0;

    // The table the answer is for (to reuse it for the next one).
    std::optional<Model::Data> lastTable_;
    LiveRules lastRules_;
    std::unordered_map<std::string, LiveAnswer> seen_; // decided tables of this game

    // Sliced mode: the job being searched.
    std::optional<Job> sliced_;

    // Thread mode: the job handed over, the answer handed back, under mutex_.
    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<Job> pending_;
    std::optional<LiveAnswer> done_;
    std::uint64_t wanted_ = 0; // the ticket the caller waits for
    bool quit_ = false;
    std::atomic<bool> cancel_{false};
    std::thread worker_;
};

} // namespace SolitaireEngine::Search
