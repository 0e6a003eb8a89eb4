#pragma once
// The records of one deal table ready to be drawn, each under the recycle limits its
// companion file proves it winnable within, with the line that stays within the limit.
// Making a pool only indexes the two texts; a record is read and its line replayed the
// first time it is drawn, so the first deal waits for one record, not for the table.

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

/// One table with its recycle annotation; draws records per recycle limit.
class DealPool {
public:
    /// The limit of standard scoring: every record may be drawn, with its table line.
    static constexpr int kNoLimit = -1;

    /// Takes the table text and, when given, its companion text and indexes both: records
    /// are found by their lines, annotations by their index and recycle count. Nothing is
    /// parsed or replayed yet; a companion without its signature, a damaged annotation
    /// (its line of play aside) or one naming no record is logged here. Never throws on
    /// bad text.
    DealPool(std::string tableText, std::optional<std::string> companionText, bool isOneCardSet,
             const DealLog& log = DealTable::LogToStderr);

    /// True when a companion file was given, carried its signature and annotates a record.
    bool HasAnnotation() const { return annotated; }
    /// Number of records that may still be drawn under the recycle limit (0, 2 or
    /// kNoLimit): those not found damaged so far. CheckAll makes it exact.
    int Count(int recycleLimit) const;
    /// A uniformly chosen record for the limit. The first time a record is drawn it is
    /// read, and under a limit its line is replayed to a win within it in the table's
    /// draw mode; one that fails is logged, never drawn under that limit again, and
    /// another is chosen. Throws std::out_of_range when no record is usable (and
    /// std::invalid_argument for a limit other than 0, 2 or kNoLimit).
    PooledDeal Get(int recycleLimit, Utility::Utils& utils);
    /// Checks every record now, as its first draw would, under every limit.
    void CheckAll();

private:
    /// Where a line lies in one of the texts.
    struct Span {
        std::size_t begin = 0;
        std::size_t size = 0;
    };
    /// What is known so far of a record, or of its line for the recycle limits.
    enum class Check { Unchecked, Usable, Damaged };
    struct Record {
        Span deck;
        Span line;
        int note = -1; ///< position in `notes`, -1 when not annotated
        Check table = Check::Unchecked;
        Check limited = Check::Unchecked;
        int recycles = 0;     ///< recycles of the line kept for the limits
        std::string deckText; ///< the deck line, once read
        std::string lineText; ///< the table line, once read
        std::string ownLine;  ///< the companion's line, when it gives one
    };
    /// One annotation line of the companion.
    struct Note {
        int lineNumber = 0; ///< from 1, as the companion reader counts them
        Span text;
        int fewest = -1;
    };

    void IndexTable();
    void IndexCompanion();
    std::vector<int>& Pool(int recycleLimit);
    const std::vector<int>& Pool(int recycleLimit) const;
    bool Usable(int record, int recycleLimit);
    bool ReadRecord(Record& record, int index);
    bool CheckLine(Record& record, int index);
    void Drop(int record, std::vector<int>& pool);
    void Say(const std::string& line) const;

    std::string table;
    std::string companion;
    bool isOneCardSet = true;
    DealLog log;
    std::vector<Record> records;
    std::vector<Note> notes;
    std::vector<int> all;            ///< records in table order
    std::vector<int> withinTwo;      ///< annotated winnable within 2, in companion order
    std::vector<int> withoutRecycle; ///< annotated winnable with none, in companion order
    bool annotated = false;
};

} // namespace SolitaireEngine
