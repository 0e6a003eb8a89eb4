#pragma once
// Display texts of times, counts and percentages: 00:59, 1h:02:05, 1,234,567, 45%.

#include <cstdint>
#include <string>

namespace Convert {

/// Formatting of numbers for the screens.
class StringsConvert {
public:
    /// Seconds as minutes:seconds, with "Nh:" in front from one hour on (3725 gives 1h:02:05).
    static std::string ConvertToMinutesSeconds(std::int32_t value);
    /// The decimal text, with a "0" in front when it is one character long (7 gives 07).
    static std::string DoubleDigit(std::int32_t value);
    /// The decimal text with "," between groups of three digits (-1000 gives -1,000).
    static std::string ConvertToComaFormat(std::int32_t value);
    /// The decimal text followed by "%".
    static std::string ConcatPersent(std::int32_t value);
};

} // namespace Convert
