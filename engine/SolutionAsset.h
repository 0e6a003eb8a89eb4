#pragma once
// One stored deal table split into lines: two lines (deck, solution) per record.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Utils.h"

namespace SolitaireEngine {

/// The text of a deal table, split at every LF.
class SolutionAsset {
public:
    /// Splits the table text (CR LF line ends) into its lines.
    explicit SolutionAsset(std::string_view text);

    /// Number of complete records: (pieces - 1) / 2.
    int Count() const;
    /// Deck line and solution line of record index, each without its CR; throws
    /// std::out_of_range when the table holds no such record.
    std::pair<std::string, std::string> GetRecord(int index) const;
    /// The lines of a uniformly chosen record; throws std::out_of_range when there is none.
    std::pair<std::string, std::string> Get(Utility::Utils& utils) const;
    /// The pieces between LFs, as split.
    const std::vector<std::string>& Lines() const { return txtLines; }

private:
    std::vector<std::string> txtLines;
};

} // namespace SolitaireEngine
