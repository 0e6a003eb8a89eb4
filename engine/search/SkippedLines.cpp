/*
 * Counts every damaged line but stores only the first kNamed with their reasons, so memory stays
 * bounded; Report turns both into one message and resets them.
 */
#include "engine/search/SkippedLines.h"

#include <fmt/format.h>

namespace SolitaireEngine::Search {

void SkippedLines::Add(int lineNumber, std::string reason) {
    ++count;
    if (named.size() < kNamed)
        named.emplace_back(lineNumber, std::move(reason));
}

void SkippedLines::Report(const std::function<void(const std::string&)>& log) {
    if (count == 0)
        return;
    std::string text;
    if (count == 1) {
        text = fmt::format("{}: line {} skipped: {}", what, named[0].first, named[0].second);
    } else {
        text = fmt::format("{}: {} damaged lines skipped:", what, count);
        for (std::size_t i = 0; i < named.size(); ++i)
            text += fmt::format("{} line {} ({})", i == 0 ? "" : ",", named[i].first,
                                named[i].second);
        // Five added lines with three named end in "and 2 more".
        if (count > static_cast<int>(named.size()))
            text += fmt::format(" and {} more", count - static_cast<int>(named.size()));
    }
    // Cleared even when log is empty, so these lines never reach a later report.
    count = 0;
    named.clear();
    if (log)
        log(text);
}

} // namespace SolitaireEngine::Search
