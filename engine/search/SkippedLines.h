#pragma once
// The damaged lines of a text read line by line, told in one log line however many there
// are: a damaged file of a hundred thousand lines must not become a hundred thousand log
// lines.

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace SolitaireEngine::Search {

/// Collects the lines a reader left out and reports them together.
class SkippedLines {
public:
    /// How many of the lines are named, with their reasons, in the report.
    static constexpr std::size_t kNamed = 3;

    /// what names the text in the report ("recycle annotation").
    explicit SkippedLines(std::string what) : what(std::move(what)) {}

    /// A line left out: its number (from 1) and why.
    void Add(int lineNumber, std::string reason);
    /// Number of lines added since the last report.
    int Count() const { return count; }
    /// One log line for the lines added (none when there are none), then starts afresh:
    /// "<what>: line 7 skipped: <reason>" for one line, else the count with the first ones.
    void Report(const std::function<void(const std::string&)>& log);

private:
    std::string what;
    int count = 0;
    std::vector<std::pair<int, std::string>> named;
};

} // namespace SolitaireEngine::Search
