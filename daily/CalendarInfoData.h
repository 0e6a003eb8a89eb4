#pragma once
// What the ranking panel shows of a month: its medal, the points missing for the next
// medal, and the month's figures.

#include "daily/Medals.h"

namespace Calendar {

/// What the ranking panel shows of a month.
class CalendarInfoData {
public:
    /// A month's medal, the points missing for the next one, and the month's figures.
    CalendarInfoData(Calendar::Medal medal, int needToNext, int earn, int total)
        : medal(medal), needToNext(needToNext), earn(earn), total(total) {}
    /// The month's medal.
    Calendar::Medal Medal() const { return medal; }
    /// Points still missing for the next medal; 0 at the top medal.
    int NeedToNext() const { return needToNext; }
    /// The points earned.
    int Earn() const { return earn; }
    /// The number of days of the month.
    int Total() const { return total; }

private:
    Calendar::Medal medal;
    int needToNext;
    int earn;
    int total;
};

} // namespace Calendar
