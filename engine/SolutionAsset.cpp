/*
 * Cuts a deal table into lines once, on construction, and serves them as two-line records by index
 * or at random. Carriage returns stay in the stored lines and are dropped only when a record is
 * read.
 */
#include "engine/SolutionAsset.h"

#include <fmt/format.h>
#include <stdexcept>

namespace SolitaireEngine {

namespace {

std::string WithoutCr(const std::string& line) {
    // Tables are written with CR LF; a line that lost its CR keeps all its digits.
    if (!line.empty() && line.back() == '\r') {
        return line.substr(0, line.size() - 1);
    }
    return line;
}

} // namespace

SolutionAsset::SolutionAsset(std::string_view text) {
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            txtLines.emplace_back(text.substr(start));
            return;
        }
        txtLines.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
}

int SolutionAsset::Count() const {
    // The piece after the final LF is not part of a record: four lines, each ended by LF, split
    // into five pieces, and (5 - 1) / 2 gives 2.
    return (static_cast<int>(txtLines.size()) - 1) / 2;
}

std::pair<std::string, std::string> SolutionAsset::GetRecord(int index) const {
    if (index < 0 || index >= Count()) {
        throw std::out_of_range(
            fmt::format("deal table record {} asked for, the table holds {}", index, Count()));
    }
    auto at = static_cast<std::size_t>(2 * index);
    return {WithoutCr(txtLines[at]), WithoutCr(txtLines[at + 1])};
}

std::pair<std::string, std::string> SolutionAsset::Get(Utility::Utils& utils) const {
    return GetRecord(utils.NextIndex(Count()));
}

} // namespace SolitaireEngine
