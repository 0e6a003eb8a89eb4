/*
 * Looks for the fewest recycles that win a deal by trying limits 0, 1 and 2 in turn, stopping at
 * the first that wins. One solver serves every limit, so its rules must be set before each search.
 * A line it finds counts only after the engine has replayed it to a win.
 */
#include "engine/search/RecordAnnotator.h"

#include "engine/SolutionReplay.h"
#include "engine/search/ContractLine.h"

namespace SolitaireEngine::Search {

namespace {

SearchRules RulesOf(int drawCount, int recycleLimit) {
    SearchRules rules;
    rules.drawCount = drawCount;
    rules.recycleLimit = recycleLimit;
    return rules;
}

} // namespace

RecordAnnotator::RecordAnnotator(int drawCount, const SearchBudget& budget)
    : drawCount_(drawCount), solver_(RulesOf(drawCount, 0), budget) {}

RecycleRecord RecordAnnotator::Annotate(int index, const std::vector<int>& dealIds,
                                        int shippedRecycles) {
    const SearchPosition position = SearchPosition::FromDeal(dealIds);
    RecycleRecord record;
    record.index = index;
    bool provenSoFar = true;
    for (int limit = 0; limit < 3; ++limit) {
        // With shippedRecycles 1, limit 0 is searched and limit 1 is answered here without a
        // search.
        if (shippedRecycles <= limit) {
            // The stored line itself wins within this limit.
            record.fewest = limit;
            record.proven = provenSoFar;
            return record;
        }
        solver_.SetRules(RulesOf(drawCount_, limit));
        SearchResult result = solver_.Solve(position);
        if (result.verdict == Verdict::Winnable) {
            const ReplayResult replay = SolutionReplay::Replay(
                CardsOf(dealIds), ToContractCommands(result.line), drawCount_ == 1);
            if (replay.won && result.recycles <= limit) {
                record.fewest = limit;
                record.proven = provenSoFar;
                if (RecycleAnnotation::NeedsOwnLine(limit, shippedRecycles)) {
                    record.line = std::move(result.line);
                }
                return record;
            }
            // A rejected line settles nothing about this limit, so a higher one can no longer be
            // the proven fewest.
            provenSoFar = false;
            continue;
        }
        provenSoFar = provenSoFar && result.verdict == Verdict::Unwinnable;
    }
    // No limit won: fewest keeps its default, and proven means all three searches ended
    // Unwinnable.
    record.proven = provenSoFar;
    return record;
}

} // namespace SolitaireEngine::Search
