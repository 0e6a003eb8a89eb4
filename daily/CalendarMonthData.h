#pragma once
// One month of the daily calendar as the ranking and the collection show it.

#include "daily/Medals.h"

namespace Calendar {

/// One month: its medal, the points earned and the number of its days.
class CalendarMonthData {
public:
    /// A month record.
    CalendarMonthData(int year, int month, Calendar::Medal medal, int earn, int total)
        : year(year), month(month), medal(medal), earn(earn), total(total) {}
    /// The year.
    int Year() const { return year; }
    /// The month, 1..12.
    int Month() const { return month; }
    /// The month's medal.
    Calendar::Medal Medal() const { return medal; }
    /// The points earned (sum of the won days).
    int Earn() const { return earn; }
    /// The number of days of the month.
    int Total() const { return total; }

private:
    int year;
    int month;
    Calendar::Medal medal;
    int earn;
    int total;
};

} // namespace Calendar
