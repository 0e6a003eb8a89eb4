/*
 * Builds the public player tokens and the ranks that stores share.
 */
#include "server/ScoreStore.h"

namespace scoreserver {

std::string PlayerToken(std::int64_t rowId) {
    return "player#" + std::to_string(rowId);
}

void AssignRanks(std::vector<BoardLine>& lines) {
    // Scores 90, 90, 70 give 1, 1, then 2 + 1 = 3.
    for (std::size_t i = 0; i < lines.size(); ++i)
        lines[i].position = i > 0 && lines[i].score == lines[i - 1].score
                                ? lines[i - 1].position
                                : static_cast<int>(i) + 1;
}

} // namespace scoreserver
