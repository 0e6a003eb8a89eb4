/*
 * Annotates the deals of a table on several threads, then counts the outcomes on the calling
 * thread. The table is read once, and workers draw deal indices from one atomic counter. Each
 * writes to the slot of its index, so results keep table order without a lock, while a mutex
 * serialises the log and progress calls the workers make. The counting reads those slots unlocked
 * and so relies on all workers having ended when RunOnThreads returns.
 */
#include "tools/annotate/TableAnnotator.h"

#include <atomic>
#include <mutex>
#include <stdexcept>

#include "engine/DealTable.h"
#include "engine/search/ContractLine.h"
#include "engine/search/RecordAnnotator.h"

namespace annotate {

using SolitaireEngine::DealRecord;
using SolitaireEngine::Search::CardIds;
using SolitaireEngine::Search::CountRecycles;
using SolitaireEngine::Search::FromContractCommands;
using SolitaireEngine::Search::RecordAnnotator;
using SolitaireEngine::Search::RecycleRecord;
using SolitaireEngine::Search::SearchBudget;

AnnotateResult AnnotateTable(std::string_view tableText, const AnnotateOptions& options,
                             const std::function<void(const std::string&)>& log) {
    const std::vector<DealRecord> deals = SolitaireEngine::DealTable::Read(tableText, log);
    AnnotateResult result;
    result.records.resize(deals.size());
    // One char per deal, not vector<bool>: packed bits share bytes, so two threads marking
    // neighbouring deals would race.
    std::vector<char> failed(deals.size(), 0);
    std::atomic<std::size_t> next{0};
    std::atomic<int> done{0};
    std::mutex logMutex;

    auto work = [&]() {
        SearchBudget budget;
        budget.seconds = options.seconds;
        budget.nodes = options.nodes;
        budget.tableBytes = options.tableBytes;
        RecordAnnotator annotator(options.drawCount, budget);
        // The post-increment hands each index to one worker. With 3 deals and 2 workers, one may
        // take 0 and 2, the other 1; each then draws 3 or 4 and stops.
        for (std::size_t i = next++; i < deals.size(); i = next++) {
            const DealRecord& deal = deals[i];
            const int shipped = CountRecycles(FromContractCommands(deal.solution));
            try {
                result.records[i] = annotator.Annotate(deal.index, CardIds(deal.deck), shipped);
            } catch (const std::invalid_argument& error) {
                failed[i] = 1;
                result.records[i].index = deal.index;
                const std::lock_guard<std::mutex> lock(logMutex);
                log("record " + std::to_string(deal.index) + " not annotated: " + error.what());
            }
            // Deals that failed count as done too, so the count still reaches the total.
            const int count = ++done;
            if (options.progress) {
                const std::lock_guard<std::mutex> lock(logMutex);
                options.progress(count, static_cast<int>(deals.size()));
            }
        }
    };
    tools::RunOnThreads(options.threads < 1 ? 1 : options.threads, work, log, options.startThread);

    AnnotateSummary& summary = result.summary;
    summary.records = static_cast<int>(deals.size());
    std::vector<RecycleRecord> kept;
    for (std::size_t i = 0; i < deals.size(); ++i) {
        // Failed slots are dropped here, so the returned records number summary.records minus
        // summary.damaged, and positions no longer match the table after a failure.
        if (failed[i]) {
            ++summary.damaged;
            continue;
        }
        const RecycleRecord& record = result.records[i];
        summary.withoutRecycle += record.WinnableWithin(0) ? 1 : 0;
        summary.withinTwo += record.WinnableWithin(2) ? 1 : 0;
        summary.exact += record.proven && record.fewest != RecycleRecord::kUnknown ? 1 : 0;
        summary.ownLines += record.line.empty() ? 0 : 1;
        kept.push_back(record);
    }
    result.records = std::move(kept);
    return result;
}

} // namespace annotate
