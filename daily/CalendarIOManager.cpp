/*
 * Keeps won days and fixed deals in the preference store and works out medals from the points. A
 * month is loaded as an array of day points, summed by CountMedals and measured against the
 * settings' thresholds; InitTournament does this for a run of months, and GetMonthRankingData
 * picks one out of that list. A day's deal is read back and replayed before it is handed out, and
 * FixDay draws a new one when that fails. PutWin loads the whole month, changes one entry and
 * writes the month back.
 */
#include "daily/CalendarIOManager.h"

#include "engine/CalendarParser.h"
#include "engine/SolutionReplay.h"
#include "game/GameRules.h"
#include "platform/Log.h"
#include "platform/PrefsStore.h"
#include "platform/SystemServices.h"
#include "storage/GameSettings.h"

#include <algorithm>
#include <exception>
#include <numeric>

namespace Calendar {

namespace {

constexpr const char* kLog = "calendar";
constexpr int kTopMedal = static_cast<int>(Medal::Gold);
constexpr int kMostPoints = 2; // a day won on its own date

std::string DealKey(const Date& d, const char* suffix) {
    return DealKeyBase(d) + suffix;
}

/// Whether a cached deal reads and its line wins in the given draw mode.
bool Wins(const game::DealRecord& record, bool isOneCard, std::string& why) {
    // Both parsers and the replay may throw on damaged text; that counts as a line that does not
    // win, so the caller can fix the day anew instead of failing.
    try {
        const auto deck = SolitaireEngine::CalendarParser::DeckParse(record[0]);
        const auto line = SolitaireEngine::CalendarParser::SolutionCommandsParse(record[1]);
        const auto result = SolitaireEngine::SolutionReplay::Replay(deck, line, isOneCard);
        if (!result.won)
            why = result.reason.empty() ? "its line does not win" : result.reason;
        return result.won;
    } catch (const std::exception& e) {
        why = e.what();
        return false;
    }
}

} // namespace

CalendarIOManager::CalendarIOManager(platform::IPrefsStore& prefs, const platform::ISystem& system,
                                     const storage::GameSettings& settings,
                                     game::IDealSource& deals)
    : prefs_(prefs), system_(system), settings_(settings), deals_(deals) {}

bool CalendarIOManager::HasMonthRanking(int month, int year) const {
    // Index 0 stands for the whole month because SaveMonthRanking writes every day, zeros
    // included. A win on the 20th therefore creates this key as well.
    return prefs_.HasKey(RankingKey(0, month, year));
}

// Reads through GetInt's default of 0, so a month never stored, or one outside 1..12, comes back
// as all zeros. Entries outside 0..2 are corrected in the result only; the store gets the
// corrected value when PutWin next writes the month.
MonthRanking CalendarIOManager::LoadMonthRanking(int month, int year) const {
    MonthRanking ranking{};
    const int days = DaysInMonth(month, year);
    for (int i = 0; i < days; ++i) {
        const std::string key = RankingKey(i, month, year);
        int points = prefs_.GetInt(key, 0);
        if (points < 0 || points > kMostPoints) {
            // A damaged entry neither wipes a won day nor inflates the month.
            const int kept = points < 0 ? 0 : kMostPoints;
            platform::LogWarning(kLog, "won-day entry {} holds {}; read as {}", key, points, kept);
            points = kept;
        }
        ranking[static_cast<std::size_t>(i)] = points;
    }
    return ranking;
}

void CalendarIOManager::SaveMonthRanking(int month, int year, const MonthRanking& monthRanking) {
    const int days = DaysInMonth(month, year);
    for (int i = 0; i < days; ++i)
        prefs_.SetInt(RankingKey(i, month, year), monthRanking[static_cast<std::size_t>(i)]);
    // Saved once after the loop, so the month's entries go out together.
    prefs_.Save();
}

// Adds points, not days: one day won for 2 and one won for 1 make 3.
int CalendarIOManager::CountMedals(const MonthRanking& medal) {
    return std::accumulate(medal.begin(), medal.end(), 0);
}

// Counts thresholds from the front and stops at the first one not reached, so they must be in
// ascending order. With thresholds 10, 20, 30, monthCount 1 and 12 points, the count is 1. The
// count is cast straight to Medal, and the stop at kTopMedal keeps extra thresholds from producing
// a value past Gold.
Medal CalendarIOManager::MedalType(int earn, int monthCount) const {
    int count = 0;
    for (const std::int32_t threshold : settings_.calendarRankLevelUp) {
        if (count == kTopMedal || threshold * monthCount > earn)
            break;
        ++count;
    }
    return static_cast<Medal>(count);
}

// Walks the thresholds as MedalType does, and the two must stay in step. With thresholds 10, 20,
// 30, monthCount 1 and 12 points, the first is passed and the second gives 20 - 12 = 8.
int CalendarIOManager::MedalToNextType(int earn, int monthCount) const {
    int count = 0;
    for (const std::int32_t threshold : settings_.calendarRankLevelUp) {
        if (count == kTopMedal)
            break;
        if (earn < threshold * monthCount)
            return threshold * monthCount - earn;
        ++count;
    }
    return 0;
}

CalendarMonthData CalendarIOManager::CreateTournamentData(int month, int year) const {
    const int earn = CountMedals(LoadMonthRanking(month, year));
    // A monthCount of 1 takes the thresholds as plain point totals for one month.
    return CalendarMonthData(year, month, MedalType(earn, 1), earn, DaysInMonth(month, year));
}

std::vector<CalendarMonthData> CalendarIOManager::InitTournament(int displayedMonth,
                                                                 int displayedYear) const {
    const YearMonth shown{displayedMonth, displayedYear};
    // The search for a stored month is bounded by the displayed one.
    YearMonth first = shown;
    // Looks for the earliest stored month. If none is stored before the displayed month, first
    // stays at the displayed month and the list still has that one entry.
    for (YearMonth m = kFirstMonth; CompareMonths(m, shown) < 0; m = StepMonth(m, 1)) {
        if (HasMonthRanking(m.month, m.year)) {
            first = m;
            break;
        }
    }
    const YearMonth start{settings_.startMonth, settings_.startYear};
    // The start month can only move the beginning earlier, and a month number outside 1..12 is
    // ignored. With January 2024 stored first, a start of November 2023 and March 2024 displayed,
    // the list holds five months.
    if (start.month >= 1 && start.month <= 12 && CompareMonths(start, first) < 0)
        first = start;
    // Every month up to the displayed one, stored or not: a skipped month is a month
    // without wins, and the months after it keep their medals.
    std::vector<CalendarMonthData> list;
    for (YearMonth m = first; CompareMonths(m, shown) <= 0; m = StepMonth(m, 1))
        list.push_back(CreateTournamentData(m.month, m.year));
    return list;
}

CalendarInfoData
CalendarIOManager::GetMonthRankingData(int month, int year,
                                       const std::vector<CalendarMonthData>& tournamentData) const {
    // Stays in place when no entry matches. Its earn of -1 still goes through MedalToNextType, so
    // a first threshold of 10 gives 11 points needed.
    CalendarMonthData found(0, 0, Medal::None, -1, -1);
    for (const CalendarMonthData& m : tournamentData)
        if (m.Month() == month && m.Year() == year)
            found = m;
    return CalendarInfoData(found.Medal(), MedalToNextType(found.Earn(), 1), found.Earn(),
                            found.Total());
}

int CalendarIOManager::GetDayMedal(int day, int month, int year) const {
    if (!HasMonthRanking(month, year) || day < 1)
        return 0;
    const MonthRanking ranking = LoadMonthRanking(month, year);
    // Days above 31 are read as entry 31, which keeps the index inside the array.
    return ranking[static_cast<std::size_t>(std::min(day, 31) - 1)];
}

// Reads the kept deal and proves it by replaying its line. The result tells the caller whether to
// use it, to store the missing mode, or to fix the day; out may already be partly filled when the
// answer is No, so it must not be used then.
CalendarIOManager::Kept CalendarIOManager::ReadDay(const Date& date, DayChallenge& out) const {
    const std::string dealKey = DealKey(date, "D1");
    const std::string lineKey = DealKey(date, "D2");
    // A day not fixed yet is the normal first visit, so it returns without a warning.
    if (!prefs_.HasKey(dealKey) || !prefs_.HasKey(lineKey))
        return Kept::No;
    out.record = {prefs_.GetString(dealKey), prefs_.GetString(lineKey)};
    const int mode = prefs_.GetInt(DealKey(date, "D3"), 0);
    std::string why;
    // A stored mode is binding: the line is replayed in that mode alone, and a failure does not
    // lead to a try in the other one.
    if (mode == 1 || mode == 3) {
        out.isOneCard = mode == 1;
        if (Wins(out.record, out.isOneCard, why))
            return Kept::Whole;
    } else {
        // A day kept without its draw mode is played in the mode its line wins in.
        for (const bool oneCard : {true, false}) {
            if (Wins(out.record, oneCard, why)) {
                out.isOneCard = oneCard;
                return Kept::WithoutMode;
            }
        }
    }
    platform::LogWarning(kLog, "the deal kept for {} is damaged ({}); the day is fixed again",
                         DealKeyBase(date), why);
    return Kept::No;
}

// Draws a deal in the player's current draw mode and overwrites the day's three keys. Since the
// mode is stored with the deal, changing the setting later does not alter a day already fixed.
DayChallenge CalendarIOManager::FixDay(const Date& date) {
    DayChallenge day;
    day.isOneCard = settings_.isOneCardSet;
    // Daily games are scored the standard way on every route into them.
    day.record = deals_.GetFor(game::GameRules::Standard(day.isOneCard));
    prefs_.SetString(DealKey(date, "D1"), day.record[0]);
    prefs_.SetString(DealKey(date, "D2"), day.record[1]);
    prefs_.SetInt(DealKey(date, "D3"), day.isOneCard ? 1 : 3);
    prefs_.Save();
    return day;
}

// A day keeps its deal between calls as long as its line still wins on replay. That replay runs on
// every call for a stored day, so this is more than a plain lookup.
DayChallenge CalendarIOManager::GetDayChallenge(int day, int month, int year) {
    const Date date{day, month, year};
    DayChallenge kept;
    switch (ReadDay(date, kept)) {
    case Kept::Whole:
        return kept;
    case Kept::WithoutMode:
        // The mode found is kept, so the line is not replayed in both modes again.
        prefs_.SetInt(DealKey(date, "D3"), kept.isOneCard ? 1 : 3);
        prefs_.Save();
        return kept;
    case Kept::No:
        break;
    }
    return FixDay(date);
}

// Reads the clock on every call, so two calls around midnight can give different dates.
Date CalendarIOManager::Today() const {
    const platform::LocalDateTime now = system_.Now();
    return {now.day, now.month, now.year};
}

bool CalendarIOManager::IsToday(int compareDay, int compareMonth, int compareYear) const {
    return Today() == Date{compareDay, compareMonth, compareYear};
}

// The first win stands: a day stored with 1 stays at 1 when it is won again for 2, and the answer
// is 0. Points above kMostPoints would be written as given but read back as 2.
int CalendarIOManager::PutWin(const Date& day, int points) {
    // DaysInMonth gives 0 for a bad month, so this test turns that away too, before the day is
    // used as an index.
    if (day.day < 1 || day.day > DaysInMonth(day.month, day.year) || points <= 0)
        return 0;
    MonthRanking ranking = LoadMonthRanking(day.month, day.year);
    int& entry = ranking[static_cast<std::size_t>(day.day - 1)];
    if (entry != 0)
        return 0;
    entry = points;
    SaveMonthRanking(day.month, day.year, ranking);
    return points;
}

} // namespace Calendar
