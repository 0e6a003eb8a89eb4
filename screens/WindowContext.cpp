#include "screens/WindowContext.h"

namespace screens {

const char* MonthName(int month) {
    static const char* const names[] = {"January",   "Fabruary", "March",    "April",
                                        "May",       "June",     "July",     "August",
                                        "September", "October",  "November", "December"};
    return month >= 1 && month <= 12 ? names[month - 1] : "";
}

} // namespace screens
