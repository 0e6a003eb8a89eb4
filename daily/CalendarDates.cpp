/*
 * Works out calendar dates with std::chrono and builds the number texts of the stored keys.
 * CompareMonths reuses CompareDates by putting both months on day 1. RankingKey and DealKeyBase
 * share KeyNumberText, so a change there would leave existing entries under keys that are no
 * longer looked up.
 */
#include "daily/CalendarDates.h"

#include <chrono>

namespace Calendar {

namespace {

std::chrono::year_month_day Ymd(const Date& d) {
    return std::chrono::year{d.year} / std::chrono::month{static_cast<unsigned>(d.month)} /
           std::chrono::day{static_cast<unsigned>(d.day)};
}

} // namespace

bool IsLeapYear(int year) {
    return std::chrono::year{year}.is_leap();
}

int DaysInMonth(int month, int year) {
    if (month < 1 || month > 12)
        return 0;
    const auto last = std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
                      std::chrono::last;
    return static_cast<int>(static_cast<unsigned>(last.day()));
}

int DayOfWeek(const Date& date) {
    const std::chrono::weekday w{std::chrono::sys_days{Ymd(date)}};
    return static_cast<int>(w.iso_encoding());
}

YearMonth StepMonth(YearMonth at, int by) {
    // Months counted from year 0 make every step, across any number of years, one sum.
    const int total = at.year * 12 + (at.month - 1) + by;
    // Rounds down for negative totals too, where plain division rounds towards zero, so the month
    // stays in 1..12. January 2024 by -1 gives total 24287, year 2023, month 12.
    const int year = total >= 0 ? total / 12 : (total - 11) / 12;
    return {total - year * 12 + 1, year};
}

int CompareDates(const Date& a, const Date& b) {
    if (a.year != b.year)
        return a.year < b.year ? -1 : 1;
    if (a.month != b.month)
        return a.month < b.month ? -1 : 1;
    if (a.day != b.day)
        return a.day < b.day ? -1 : 1;
    return 0;
}

int CompareMonths(const YearMonth& a, const YearMonth& b) {
    return CompareDates({1, a.month, a.year}, {1, b.month, b.year});
}

std::string KeyNumberText(int value) {
    if (value < 9)
        return "0" + std::to_string(value);
    return std::to_string(value);
}

std::string RankingKey(int dayIndex, int month, int year) {
    return KeyNumberText(dayIndex) + KeyNumberText(month) + std::to_string(year);
}

// Same form as RankingKey but 1-based: 5 March 2024 and day index 5 both give "05032024", so only
// a suffix keeps the two kinds of key apart.
std::string DealKeyBase(const Date& date) {
    return KeyNumberText(date.day) + KeyNumberText(date.month) + std::to_string(date.year);
}

} // namespace Calendar
