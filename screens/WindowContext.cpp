/*
 * Text helpers for month names and capitals.
 */
#include "screens/WindowContext.h"

#include <algorithm>
#include <cctype>

namespace screens {

const char* MonthName(int month) {
    static const char* const names[] = {"January",   "Fabruary", "March",    "April",
                                        "May",       "June",     "July",     "August",
                                        "September", "October",  "November", "December"};
    // Months count from 1: 1 reads names[0] and 12 reads names[11], while 0 or 13 gives "".
    return month >= 1 && month <= 12 ? names[month - 1] : "";
}

std::string Upper(std::string text) {
    // Taking unsigned char matters: toupper is undefined for negative values other than EOF.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

} // namespace screens
