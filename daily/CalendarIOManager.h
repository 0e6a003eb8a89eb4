#pragma once
// The store of the daily calendar in the preference store: the won days of each
// month (one integer a day), the deal each date was fixed with, the medal
// arithmetic against the thresholds of the settings, and the month list the
// ranking and the collection read. Nothing is kept in memory between calls.
//
// Stored keys (see CalendarDates.h for the number texts):
//   day index, month, year            points of the day's first win (0: not won)
//   day, month, year + "D1" / "D2"    the day's deal line and winning line
//   day, month, year + "D3"           the draw mode the day was fixed with (1 or 3)

#include "daily/CalendarDates.h"
#include "daily/CalendarInfoData.h"
#include "daily/CalendarMonthData.h"
#include "game/IDealSource.h"

#include <array>
#include <vector>

namespace platform {
class IPrefsStore;
class ISystem;
} // namespace platform

namespace storage {
class GameSettings;
}

namespace Calendar {

/// The won days of one month, index = day - 1; entries past the month's end are 0.
using MonthRanking = std::array<int, 31>;

/// A day's deal and the draw mode it is played with.
struct DayChallenge {
    game::DealRecord record; ///< deal line, winning line
    bool isOneCard = true;   ///< one-card (true) or three-card draw
};

/// The daily calendar's store and medal arithmetic.
class CalendarIOManager {
public:
    /// The first month the month list looks for stored months from.
    static constexpr YearMonth kFirstMonth{10, 2019};

    /// Over the preference store; today comes from system, thresholds and the player's draw
    /// mode from settings, new day deals from deals. All must outlive the manager.
    CalendarIOManager(platform::IPrefsStore& prefs, const platform::ISystem& system,
                      const storage::GameSettings& settings, game::IDealSource& deals);

    /// The month is stored (its first day's entry exists).
    bool HasMonthRanking(int month, int year) const;
    /// The month's won days (a missing entry reads 0).
    MonthRanking LoadMonthRanking(int month, int year) const;
    /// Writes the month's days (not the entries past its end) in one store write.
    void SaveMonthRanking(int month, int year, const MonthRanking& monthRanking);
    /// The sum of all entries.
    static int CountMedals(const MonthRanking& medal);
    /// The medal a point total reaches: thresholds met while threshold x monthCount <= earn.
    Calendar::Medal MedalType(int earn, int monthCount) const;
    /// Points missing for the next medal; 0 when every threshold is reached.
    int MedalToNextType(int earn, int monthCount) const;
    /// The record of one month: its points, medal and length.
    CalendarMonthData CreateTournamentData(int month, int year) const;
    /// Every month from the earliest of the calendar's start and the first stored month up to
    /// the displayed month, oldest first; months never stored read as no points.
    std::vector<CalendarMonthData> InitTournament(int displayedMonth, int displayedYear) const;
    /// The ranking panel's figures of a month (the last matching entry of the list), or a
    /// stand-by entry (None, -1, -1) when the list has none.
    CalendarInfoData
    GetMonthRankingData(int month, int year,
                        const std::vector<CalendarMonthData>& tournamentData) const;
    /// The stored value of a day; 0 when its month is not stored.
    int GetDayMedal(int day, int month, int year) const;
    /// The day's deal: the one it was fixed with, or, the first time (or when the stored one
    /// is damaged, with a log line), one drawn now in the player's draw mode and kept.
    DayChallenge GetDayChallenge(int day, int month, int year);
    /// The date is today.
    bool IsToday(int compareDay, int compareMonth, int compareYear) const;
    /// Today's date.
    Date Today() const;
    /// The preference store the calendar keeps its keys in.
    platform::IPrefsStore& Prefs() const { return prefs_; }
    /// Records a won day: when its entry is 0 it becomes points and the month is written;
    /// answers the points written (0 when the day was won before and nothing changed).
    int PutWin(const Date& day, int points);

private:
    enum class Kept { No, Whole, WithoutMode };
    Kept ReadDay(const Date& date, DayChallenge& out) const;
    DayChallenge FixDay(const Date& date);

    platform::IPrefsStore& prefs_;
    const platform::ISystem& system_;
    const storage::GameSettings& settings_;
    game::IDealSource& deals_;
};

} // namespace Calendar
