#pragma once
// Makes deal-table records: winnable deals with their winning lines, on several threads.
// Record i depends only on (seed, draw mode, i), so the thread count never changes the table
// and a larger count extends the same table.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Utils.h"
#include "tools/common/WorkerThreads.h"

namespace deal {

/// What to generate.
struct GenerateOptions {
    int count = 1000;         ///< number of records
    bool isOneCardSet = true; ///< one-card draw (true) or three-card draw
    std::uint64_t seed = 1;   ///< the same seed gives the same table
    int threads = 1;          ///< worker threads
    int minActions = 180;     ///< shorter solution lines are thrown away
    /// Called now and then from the calling thread with (records done, total).
    std::function<void(int, int)> progress;
    /// Told what went wrong on the way (a thread that could not be started).
    std::function<void(const std::string&)> log;
    tools::ThreadStarter startThread; ///< how a thread is made (tests)
};

/// The record generator.
class DealGenerator {
public:
    /// Record index of a table as its two CR LF lines (deck, solution).
    static std::string MakeRecord(bool isOneCardSet, std::uint64_t seed, int index, int minActions);
    /// A record drawn from the given source: winnable deals are made from it until one's
    /// line has minActions actions (MakeRecord's source is a small one from the record seed).
    static std::string MakeRecordFrom(bool isOneCardSet, SolitaireEngine::Utility::Utils source,
                                      int minActions);
    /// Records 0..count-1 in order.
    static std::vector<std::string> Generate(const GenerateOptions& options);
};

} // namespace deal
