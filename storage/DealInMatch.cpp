/*
 * Carries the facts of a dealt game between the live settings, a DealInMatch record and its stored
 * JSON text. Seven fields are copied out of the settings and back by a matched pair of methods,
 * which leave the deal lines and the four mode flags alone. Writing and parsing use the same
 * thirteen member names, so a field added to one side has to be added to the other.
 */
#include "storage/DealInMatch.h"

#include "storage/GameSettings.h"

namespace storage {

DealInMatch DealInMatch::DailyFactsOf(const GameSettings& s) {
    // calendarData starts out empty here, and Parse refuses an empty first line, so the caller
    // must fill in the deal before the record is stored.
    DealInMatch d;
    d.randomDeal = s.randomDeal;
    d.isCalendarGame = s.isCalendarGame;
    d.calendarGameDay = s.calendarGameDay;
    d.calendarGameMonth = s.calendarGameMonth;
    d.calendarGameYear = s.calendarGameYear;
    d.calendarIsOneCardSet = s.calendarIsOneCardSet;
    d.calendarTryEarnPoints = s.calendarTryEarnPoints;
    return d;
}

void DealInMatch::RestoreDailyFacts(GameSettings& s) const {
    s.randomDeal = randomDeal;
    s.isCalendarGame = isCalendarGame;
    s.calendarGameDay = calendarGameDay;
    s.calendarGameMonth = calendarGameMonth;
    s.calendarGameYear = calendarGameYear;
    s.calendarIsOneCardSet = calendarIsOneCardSet;
    s.calendarTryEarnPoints = calendarTryEarnPoints;
}

std::string DealInMatch::ToJson() const {
    Json json = Json::object();
    json["data1"] = calendarData[0];
    json["data2"] = calendarData[1];
    json["isOneCardSet"] = isOneCardSet;
    json["isStandardSet"] = isStandardSet;
    json["isVegasSet"] = isVegasSet;
    // The key is spelled differently from the field. Parse looks for this same spelling, and
    // changing it would make texts stored earlier unreadable.
    json["isComulativeVegasSet"] = isCumulativeVegasSet;
    json["randomDeal"] = randomDeal;
    json["isCalendarGame"] = isCalendarGame;
    json["calendarGameDay"] = calendarGameDay;
    json["calendarGameMonth"] = calendarGameMonth;
    json["calendarGameYear"] = calendarGameYear;
    json["calendarIsOneCardSet"] = calendarIsOneCardSet;
    json["calendarTryEarnPoints"] = calendarTryEarnPoints;
    return DumpJsonText(json);
}

std::optional<DealInMatch> DealInMatch::Parse(const std::string& text) {
    const auto json = ParseJsonText(text);
    DealInMatch d;
    // The null test has to come first, because the later operands dereference json. Only the first
    // deal line must be non-empty; data2 may be an empty string.
    if (!json || !JsonReadMember(*json, "data1", d.calendarData[0]) ||
        !JsonReadMember(*json, "data2", d.calendarData[1]) ||
        !JsonReadMember(*json, "isOneCardSet", d.isOneCardSet) ||
        !JsonReadMember(*json, "isStandardSet", d.isStandardSet) ||
        !JsonReadMember(*json, "isVegasSet", d.isVegasSet) ||
        !JsonReadMember(*json, "isComulativeVegasSet", d.isCumulativeVegasSet) ||
        !JsonReadMember(*json, "randomDeal", d.randomDeal) ||
        !JsonReadMember(*json, "isCalendarGame", d.isCalendarGame) ||
        !JsonReadMember(*json, "calendarGameDay", d.calendarGameDay) ||
        !JsonReadMember(*json, "calendarGameMonth", d.calendarGameMonth) ||
        !JsonReadMember(*json, "calendarGameYear", d.calendarGameYear) ||
        !JsonReadMember(*json, "calendarIsOneCardSet", d.calendarIsOneCardSet) ||
        !JsonReadMember(*json, "calendarTryEarnPoints", d.calendarTryEarnPoints) ||
        d.calendarData[0].empty())
        return std::nullopt;
    return d;
}

} // namespace storage
