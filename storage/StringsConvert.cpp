/*
 * Builds display text from int32 values with std::to_string and small edits to the result. The
 * functions keep no state; the time format pads its parts through DoubleDigit.
 */
#include "storage/StringsConvert.h"

namespace Convert {

std::string StringsConvert::DoubleDigit(std::int32_t value) {
    std::string text = std::to_string(value);
    if (text.size() == 1)
        text.insert(text.begin(), '0');
    return text;
}

std::string StringsConvert::ConvertToMinutesSeconds(std::int32_t value) {
    std::string text;
    std::int32_t rest = value;
    if (rest >= 3600) {
        // Hours are not padded, and the remainder still passes through the minute split: 3600
        // leaves 0 and gives 1h:00:00.
        text = std::to_string(rest / 3600) + "h:";
        rest %= 3600;
    }
    if (rest < 60)
        return text + "00:" + DoubleDigit(rest);
    return text + DoubleDigit(rest / 60) + ":" + DoubleDigit(rest % 60);
}

std::string StringsConvert::ConvertToComaFormat(std::int32_t value) {
    const bool negative = value < 0;
    // Widened so that the smallest int32 has a positive counterpart.
    const std::int64_t magnitude = negative ? -static_cast<std::int64_t>(value) : value;
    const std::string digits = std::to_string(magnitude);
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where a multiple of three digits remains: 1234567 gets one at i = 1 (6
        // left) and i = 4 (3 left).
        if (i > 0 && (digits.size() - i) % 3 == 0)
            text.push_back(',');
        text.push_back(digits[i]);
    }
    return negative ? "-" + text : text;
}

std::string StringsConvert::ConcatPersent(std::int32_t value) {
    return std::to_string(value) + "%";
}

} // namespace Convert
