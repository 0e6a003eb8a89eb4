#pragma once
// The records of one deal table ready to be drawn, each under the recycle limits its
// companion file proves it winnable within, with the line that stays within the limit.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/DealTable.h"
#include "engine/Utils.h"

namespace SolitaireEngine {

/// A record as handed to a new game: its deck line and the winning line to keep.
struct PooledDeal {
    int index = -1;       ///< record number in the table, from 0
    std::string deckText; ///< the deck line
    std::string lineText; ///< the solution line, within the recycle limit drawn under
};

/// One table read once with its recycle annotation; draws records per recycle limit.
class DealPool {
public:
    /// The limit of standard scoring: every record may be drawn, with its table line.
    static constexpr int kNoLimit = -1;

    /// Reads the table (damaged records are logged and left out) and, when given, its
    /// companion file (damaged lines are logged and left out). Every line kept for a limit
    /// has been replayed to a win within it in the table's draw mode; one that fails is
    /// logged and its record is not drawn under that limit. Nothing here throws on bad text.
    DealPool(std::string_view tableText, std::optional<std::string_view> companionText,
             bool isOneCardSet, const DealLog& log = DealTable::LogToStderr);

    /// True when a companion file was given and carried its signature.
    bool HasAnnotation() const { return annotated; }
    /// Number of records that may be drawn under the recycle limit (0, 2 or kNoLimit).
    int Count(int recycleLimit) const;
    /// A uniformly chosen record for the limit; throws std::out_of_range when there is none
    /// (and std::invalid_argument for a limit other than 0, 2 or kNoLimit).
    PooledDeal Get(int recycleLimit, Utility::Utils& utils) const;

private:
    struct Stored {
        int index = -1;
        std::string deckText;
        std::string lineText;
    };
    struct Limited {
        std::size_t record = 0; ///< position in `records`
        std::string lineText;   ///< empty: the table's own line
    };

    const std::vector<Limited>& Pool(int recycleLimit) const;

    std::vector<Stored> records;
    std::vector<Limited> withinTwo;
    std::vector<Limited> withoutRecycle;
    bool annotated = false;
};

} // namespace SolitaireEngine
