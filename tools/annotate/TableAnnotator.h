#pragma once
// Annotates every record of a stored deal table with the recycles its deal needs.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/search/RecycleAnnotation.h"
#include "tools/common/WorkerThreads.h"

namespace annotate {

/// How to annotate a table.
struct AnnotateOptions {
    int drawCount = 1;       ///< the table's draw mode: 1 or 3
    double seconds = 1.0;    ///< time budget of each single solve
    std::uint64_t nodes = 0; ///< node budget of each single solve (0: none); reproducible
    std::size_t tableBytes = std::size_t{32} << 20;    ///< transposition table of each thread
    int threads = 1;                                   ///< solving threads
    std::function<void(int done, int total)> progress; ///< called after each record, any thread
    tools::ThreadStarter startThread;                  ///< how a thread is made (tests)
};

/// Counts of one annotated table.
struct AnnotateSummary {
    int records = 0;        ///< records read from the table
    int damaged = 0;        ///< records that could not be annotated
    int withoutRecycle = 0; ///< winnable with no recycle (cumulative Vegas)
    int withinTwo = 0;      ///< winnable within two recycles (Vegas)
    int exact = 0;          ///< records whose fewest count is proven exact
    int ownLines = 0;       ///< records that carry a line of their own
};

/// Result of annotating a table.
struct AnnotateResult {
    std::vector<SolitaireEngine::Search::RecycleRecord> records; ///< in table order
    AnnotateSummary summary;                                     ///< the counts
};

/// Reads the table with the engine's reader (damaged records are logged and left out) and
/// annotates each record.
AnnotateResult AnnotateTable(std::string_view tableText, const AnnotateOptions& options,
                             const std::function<void(const std::string&)>& log);

} // namespace annotate
