#pragma once
// Works out the recycle annotation of one stored record by solving its deal under the
// recycle limits 0, 1 and 2.

#include <vector>

#include "engine/search/DealSolver.h"
#include "engine/search/RecycleAnnotation.h"

namespace SolitaireEngine::Search {

/// Annotates records of one draw mode with one solver (not thread-safe: use one annotator
/// per thread).
class RecordAnnotator {
public:
    /// Annotator for a draw count (1 or 3) with a budget for each single solve.
    RecordAnnotator(int drawCount, const SearchBudget& budget);

    /// The annotation of a record: its deal (52 ids in dealing order) and how many recycles
    /// its stored line makes. Limits the stored line already meets are not searched. Lines
    /// found are kept only after the engine's replay has won with them. Throws
    /// std::invalid_argument for an impossible deal.
    RecycleRecord Annotate(int index, const std::vector<int>& dealIds, int shippedRecycles);

private:
    int drawCount_;
    DealSolver solver_;
};

} // namespace SolitaireEngine::Search
