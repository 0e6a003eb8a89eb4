#pragma once
// Calendar arithmetic of the daily challenge: month lengths, weekdays, stepping
// months, comparing dates, and the number texts the stored keys are made of.

#include <string>

namespace Calendar {

/// A calendar date (month 1..12, day 1..31).
struct Date {
    int day = 0;   ///< the day of the month
    int month = 0; ///< 1..12
    int year = 0;  ///< four digits
    bool operator==(const Date&) const = default;
};

/// A month of a year.
struct YearMonth {
    int month = 0; ///< 1..12
    int year = 0;  ///< four digits
    bool operator==(const YearMonth&) const = default;
};

/// True for a leap year of the Gregorian calendar.
bool IsLeapYear(int year);
/// The number of days of the month (28..31); 0 for a month outside 1..12.
int DaysInMonth(int month, int year);
/// The weekday of a date, Monday 1 .. Sunday 7.
int DayOfWeek(const Date& date);
/// The month by months after (negative: before) the given one.
YearMonth StepMonth(YearMonth at, int by);
/// Negative, zero or positive as a lies before, on or after b (by year, then month, then day).
int CompareDates(const Date& a, const Date& b);
/// Negative, zero or positive as month a lies before, at or after month b.
int CompareMonths(const YearMonth& a, const YearMonth& b);

/// A day, day index or month as the stored keys write it: below 9 a "0" and the digits,
/// 9 and above plain decimal (so 8 gives "08", 9 gives "9" and 10 gives "10").
std::string KeyNumberText(int value);
/// The key of one day's entry of a month's won days: day index (day - 1), month, year.
std::string RankingKey(int dayIndex, int month, int year);
/// The base of a day's deal keys: the day itself (1-based), month, year.
std::string DealKeyBase(const Date& date);

} // namespace Calendar
