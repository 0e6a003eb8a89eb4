// Display texts of times, counts and percentages.

#include "storage/StringsConvert.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace {

using Convert::StringsConvert;

// Runs one table of inputs through four formatters, so a new case needs only a row. The edges are
// deliberate: 3599 is the last value without an hour part, 3725 splits into 1 h, 2 min and 5 s,
// and 86400 stays at 24 hours instead of becoming a day.
TEST(StringsConvertTest, FormatsTimesCountsAndPercentages) {
    struct Case {
        // Callable with the number alone, which works because the four functions need no object.
        std::function<std::string(std::int32_t)> format;
        const char* formatName;
        std::int32_t value;
        const char* text;
    };
    const auto time = &StringsConvert::ConvertToMinutesSeconds;
    const auto coma = &StringsConvert::ConvertToComaFormat;
    const auto digit = &StringsConvert::DoubleDigit;
    const auto persent = &StringsConvert::ConcatPersent;
    // The negative counts check that no comma follows the sign, as in -100, and the smallest
    // 32-bit value has no positive counterpart to negate into.
    const Case cases[] = {
        {time, "time", 0, "00:00"},
        {time, "time", 59, "00:59"},
        {time, "time", 60, "01:00"},
        {time, "time", 61, "01:01"},
        {time, "time", 3599, "59:59"},
        {time, "time", 3600, "1h:00:00"},
        {time, "time", 3725, "1h:02:05"},
        {time, "time", 86400, "24h:00:00"},
        {digit, "digit", 7, "07"},
        {digit, "digit", 12, "12"},
        {digit, "digit", -5, "-5"},
        {coma, "coma", 0, "0"},
        {coma, "coma", 999, "999"},
        {coma, "coma", 1000, "1,000"},
        {coma, "coma", 1234567, "1,234,567"},
        {coma, "coma", -100, "-100"},
        {coma, "coma", -1000, "-1,000"},
        {coma, "coma", -999999, "-999,999"},
        {coma, "coma", std::numeric_limits<std::int32_t>::min(), "-2,147,483,648"},
        {persent, "persent", 45, "45%"},
        {persent, "persent", 0, "0%"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.format(c.value), c.text) << c.formatName << "(" << c.value << ")";
}

} // namespace
