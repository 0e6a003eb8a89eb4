#pragma once
// The companion file of a deal table: for every record, the fewest waste recycles a win of
// its deal needs, and a winning line within that count when the table's own line uses more.
//
// Format (UTF-8 text, LF line ends; a CR before the LF is ignored):
//
//   # deal recycles 1
//   <index> <fewest> <proven> <line>
//   ...
//
// The first line is the signature, version 1. Every further line that is not empty and
// does not start with "#" describes one record of the table, by its index:
//   index   record number in the table, from 0
//   fewest  the fewest recycles a found win needs: 0, 1, 2, or "-" when no win within two
//           recycles was found (more are needed, or the search gave up)
//   proven  1 when every smaller count was proven too few (so fewest is exact), else 0
//   line    a line that wins the deal within `fewest` recycles, as solution-line text
//           ("action:idFrom:idTo" joined by "*"), or "-" when the table's own line already
//           stays within every limit the deal is winnable in
// Fields are separated by one space. Records may be missing (a record with no line in the
// file is one the annotation knows nothing about).

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/search/LineAction.h"

namespace SolitaireEngine::Search {

/// What the annotation knows about one record of a deal table.
struct RecycleRecord {
    /// `fewest` value of a record with no win found within two recycles.
    static constexpr int kUnknown = -1;

    int index = -1;               ///< record number in the table
    int fewest = kUnknown;        ///< fewest recycles of a found win: 0, 1, 2 or kUnknown
    bool proven = false;          ///< every smaller count was proven too few
    std::vector<LineAction> line; ///< a win within `fewest` recycles; empty when not needed

    /// True when a win within `limit` recycles is known (the Vegas modes allow 2 and 0).
    bool WinnableWithin(int limit) const { return fewest != kUnknown && fewest <= limit; }

    /// Equal when every field is.
    bool operator==(const RecycleRecord&) const = default;
};

/// Receives one log line about a damaged part of a companion file.
using AnnotationLog = std::function<void(const std::string&)>;

/// Reader and writer of companion files.
class RecycleAnnotation {
public:
    /// The signature line that starts every companion file.
    static constexpr std::string_view kSignature = "# deal recycles 1";

    /// The file text for the records, in the order given.
    static std::string Write(const std::vector<RecycleRecord>& records);

    /// What the log lines about a companion file start with.
    static constexpr const char* kLogName = "recycle annotation";

    /// The records of a file text. A text without the signature gives no records and one
    /// log line; damaged record lines are left out and told in one log line.
    static std::vector<RecycleRecord> Read(std::string_view text, const AnnotationLog& log);

    /// One record line, its line end removed; throws std::invalid_argument saying what is
    /// wrong. With readPlay false the line of play is not read (`line` stays empty) and only
    /// its place is checked, for a reader that reads it when the record is first wanted.
    static RecycleRecord ReadRecord(std::string_view line, bool readPlay = true);

    /// True when a record needs its own line: the deal is winnable within a limit the
    /// game uses (0 or 2) and the table's line, with `shippedRecycles`, goes beyond it.
    static bool NeedsOwnLine(int fewest, int shippedRecycles);
};

} // namespace SolitaireEngine::Search
