/*
 * Checks one text in three passes: line ends, parsing, then a replay of each parsed record. Faults
 * are collected instead of ending the check, so one run reports them together. The record count
 * comes from SolutionAsset, not from the parsed list, so a record the parser drops leaves won
 * short of records.
 */
#include "tools/deal/DealVerifier.h"

#include <algorithm>
#include <fmt/format.h>

#include "engine/DealTable.h"
#include "engine/SolutionAsset.h"
#include "engine/SolutionReplay.h"

namespace deal {

using SolitaireEngine::DealRecord;
using SolitaireEngine::DealTable;
using SolitaireEngine::SolutionAsset;
using SolitaireEngine::SolutionReplay;

VerifyReport DealVerifier::Verify(std::string_view text, bool isOneCardSet) {
    VerifyReport report;
    SolutionAsset asset(text);
    report.records = asset.Count();
    if (report.records == 0) {
        // An empty or cut-off file is no table, however clean its lines are.
        report.faults.push_back("the table holds no record");
    }
    const auto& lines = asset.Lines();
    // The piece after the final line end is left out here and must be empty, which the next check
    // tests.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        if (lines[i].empty() || lines[i].back() != '\r') {
            report.faults.push_back(fmt::format("line {} does not end in CR LF", i + 1));
        }
    }
    if (!lines.back().empty()) {
        report.faults.push_back("the last line has no line end");
    }
    std::vector<DealRecord> records =
        DealTable::Read(text, [&](const std::string& line) { report.faults.push_back(line); });
    // Starting from the first record gives the minimum a real value; 0 means nothing was readable.
    // Lines that fail to win count too.
    report.shortestLine = records.empty() ? 0 : static_cast<int>(records.front().solution.size());
    for (const DealRecord& record : records) {
        report.shortestLine =
            std::min(report.shortestLine, static_cast<int>(record.solution.size()));
        auto result = SolutionReplay::Replay(record.deck, record.solution, isOneCardSet);
        if (result.won) {
            ++report.won;
        } else {
            report.faults.push_back(fmt::format("record {} action {}: {}", record.index,
                                                result.action + 1, result.reason));
        }
    }
    return report;
}

} // namespace deal
