/*
 * Carries a chosen day from the calendar to the game through the settings, and a won day back
 * through the calendar store. HandOff fills the settings for the deal; RecordWin stores the result
 * and keeps it as the pending win until ForgetPendingWin clears it. Points depend on the store's
 * idea of today at the moment of asking.
 */
#include "daily/DailyChallenge.h"

#include "platform/Log.h"
#include "platform/PrefsStore.h"
#include "storage/GameSettings.h"
#include "storage/PrefKeys.h"

#include <fmt/format.h>

namespace Calendar {

std::string EarnMedalMessage(Calendar::Medal medal, int need) {
    return fmt::format("Get a {} ranks!\nneed {} more until next rank!", MedalName(medal), need);
}

DailyChallenge::DailyChallenge(CalendarIOManager& io, storage::GameSettings& settings)
    : io_(io), settings_(settings) {}

int DailyChallenge::PointsFor(const Date& day) const {
    return io_.IsToday(day.day, day.month, day.year) ? 2 : 1;
}

void DailyChallenge::HandOff(const Date& day, int cellIndex) {
    const DayChallenge challenge = io_.GetDayChallenge(day.day, day.month, day.year);
    settings_.cellCurrentDay = cellIndex;
    settings_.calendarData = challenge.record;
    settings_.isCalendarGame = true;
    settings_.calendarGameDay = day.day;
    settings_.calendarGameMonth = day.month;
    settings_.calendarGameYear = day.year;
    settings_.calendarTryEarnPoints = PointsFor(day);
    settings_.calendarIsOneCardSet = challenge.isOneCard;
}

// Summed afresh from the store's months at each call, so no running total has to be kept in step
// with new wins.
int DailyChallenge::TotalPoints() const {
    const Date today = io_.Today();
    int total = 0;
    for (const CalendarMonthData& m : io_.InitTournament(today.month, today.year))
        total += m.Earn();
    return total;
}

void DailyChallenge::SaveNickname(const std::string& name) {
    settings_.playerName = name;
    io_.Prefs().SetString(storage::PrefKeys::Name, name);
    io_.Prefs().Save();
}

int DailyChallenge::RecordWin(int day, int month, int year) {
    const Date date{day, month, year};
    // A day outside its month, such as 0 or 31 April, earns 0 and leaves the store and any earlier
    // pending win untouched.
    if (day < 1 || day > DaysInMonth(month, year)) {
        platform::LogWarning("calendar", "a daily win without its date ({}-{}-{}) is not kept",
                             year, month, day);
        return 0;
    }
    WonDay won;
    won.date = date;
    // The medal must be read before PutWin and again after it; the two values differ only if this
    // win changed the month's medal.
    won.before = io_.CreateTournamentData(month, year).Medal();
    won.points = io_.PutWin(date, PointsFor(date));
    won.after = io_.CreateTournamentData(month, year).Medal();
    platform::LogInfo("calendar", "daily win of {}-{}-{} recorded: {} point(s)", year, month, day,
                      won.points);
    // Replaces any win still pending, even when this one earned 0 points.
    pending_ = won;
    return won.points;
}

} // namespace Calendar
