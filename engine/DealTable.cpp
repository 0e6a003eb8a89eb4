/*
 * Reads a deal table record by record, keeping those whose deck and solution both parse.
 */
#include "engine/DealTable.h"

#include <cstdio>
#include <fmt/format.h>

#include "engine/CalendarParser.h"
#include "engine/SolutionAsset.h"

namespace SolitaireEngine {

void DealTable::LogToStderr(const std::string& line) {
    // The line is passed as an argument, not as the format, so percent signs in it print
    // unchanged.
    std::fprintf(stderr, "engine: %s\n", line.c_str());
}

std::vector<DealRecord> DealTable::Read(std::string_view text, const DealLog& log) {
    SolutionAsset asset(text);
    std::vector<DealRecord> records;
    records.reserve(static_cast<std::size_t>(asset.Count()));
    for (int i = 0; i < asset.Count(); ++i) {
        auto [deckLine, solutionLine] = asset.GetRecord(i);
        try {
            DealRecord record;
            // The number is the place in the table, so skipped records leave gaps: 0, 2, 3 when
            // record 1 is damaged.
            record.index = i;
            record.deck = CalendarParser::DeckParse(deckLine);
            record.solution = CalendarParser::SolutionCommandsParse(solutionLine);
            if (record.solution.empty()) {
                // Every stored deal comes with the line that wins it.
                throw DealTextError("solution line: no action");
            }
            // Reached only after both lines parsed, so no half-filled record is kept.
            records.push_back(std::move(record));
        } catch (const DealTextError& error) {
            if (log) {
                log(fmt::format("deal table record {} skipped: {}", i, error.what()));
            }
        }
    }
    return records;
}

} // namespace SolitaireEngine
