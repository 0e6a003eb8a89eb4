#pragma once
// Start-up of the stored data (the settings record, the device id, the run-time
// flags, the player's name and the first month of the daily calendar) and the
// debug reset that wipes them.

#include "platform/SystemServices.h"

#include <optional>
#include <string>

namespace platform {
class IPrefsStore;
}

namespace storage {

class GameSettings;
class PlayerPrefAPI;

/// A calendar date as the daily calendar keeps its first month.
struct CalendarDate {
    int year = 0;  ///< the year
    int month = 0; ///< 1..12
    int day = 0;   ///< 1..31 (not checked against the month: the calendar only compares numbers)
    bool operator==(const CalendarDate&) const = default;
};

/// The start-up steps and the debug reset.
class GameProgress {
public:
    /// Start-up over the given stores and the live settings and record.
    GameProgress(platform::IPrefsStore& prefs, platform::ISystem& system, GameSettings& settings,
                 PlayerPrefAPI& playerPref);

    /// The three start-up steps in order: InitPlayerPref, InitNamePref, InitCalendarPref.
    void Start();
    /// Reads the settings record, takes the device id and clears the run-time flags and the deal.
    void InitPlayerPref();
    /// Makes sure of "Name" and takes it as the player's name.
    void InitNamePref();
    /// Stores "ID" and the first 10 characters of the device id under "Name".
    void CreateName();
    /// Makes sure of "StartCallendarDate" (made again when unreadable) and takes it.
    void InitCalendarPref();
    /// Stores today's date one month back under "StartCallendarDate".
    void CreateStartCallendarDate();
    /// Takes the stored "StartCallendarDate" into the settings; false when it cannot be read.
    bool InitStartCallendarDate();
    /// The debug reset: every preference and every data file but the device id and the open log
    /// go; the reset values return.
    void Clear();

    /// The name made from a device id: "ID" and its first 10 characters.
    static std::string MakeName(const std::string& deviceId);
    /// The calendar start for a first start on today: same day, previous month.
    static CalendarDate OneMonthBack(const platform::LocalDateTime& today);
    /// The stored text of a date: "year:month:day" in plain decimal.
    static std::string ToStoredDate(const CalendarDate& date);
    /// The date of a stored text; nullopt unless it is three plain decimal numbers joined by
    /// ":" with a month of 1..12, a day of 1..31 and a year of 1..9999.
    static std::optional<CalendarDate> ParseStoredDate(const std::string& text);

private:
    void DeleteDataFiles();

    platform::IPrefsStore& prefs_;
    platform::ISystem& system_;
    GameSettings& settings_;
    PlayerPrefAPI& playerPref_;
};

} // namespace storage
