#pragma once
// Checks a deal table: every record parses, has CR LF line ends and replays to a win.

#include <string>
#include <string_view>
#include <vector>

namespace deal {

/// What a check of one table found.
struct VerifyReport {
    int records = 0;                 ///< records in the table
    int won = 0;                     ///< records whose line replays to a win
    int shortestLine = 0;            ///< fewest actions of any readable line
    std::vector<std::string> faults; ///< one line per bad record or bad line end

    /// True when the table holds records and every one is readable and won.
    bool Ok() const { return faults.empty() && won == records; }
};

/// The table checker.
class DealVerifier {
public:
    /// Replays every record of text in the given draw mode.
    static VerifyReport Verify(std::string_view text, bool isOneCardSet);
};

} // namespace deal
