// The daily calendar's stored keys: the input is one stored key a line, "KEY VALUE" (a
// whole number is stored as an integer, anything else as text), read into a store in
// memory on 15 March 2021. The calendar reads its months, medals and days' deals from it:
// a damaged day is dealt afresh, so every day it hands out is one the game can deal.

#include "common/FakeSystem.h"
#include "daily/CalendarIOManager.h"
#include "engine/CalendarParser.h"
#include "engine/Utils.h"
#include "fuzz/FuzzInput.h"
#include "game/StoredDealSource.h"
#include "platform/prefs/MemoryPrefsStore.h"
#include "storage/GameProgress.h"
#include "storage/GameSettings.h"
#include "storage/PrefKeys.h"

#include <charconv>
#include <sstream>

using namespace Calendar;

namespace {

void Store(platform::MemoryPrefsStore& prefs, const std::string& text) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const auto space = line.find(' ');
        const std::string key = line.substr(0, space);
        const std::string value = space == std::string::npos ? "" : line.substr(space + 1);
        int number = 0;
        const auto [end, error] =
            std::from_chars(value.data(), value.data() + value.size(), number);
        if (!value.empty() && error == std::errc() && end == value.data() + value.size())
            prefs.SetInt(key, number);
        else
            prefs.SetString(key, value);
    }
}

void CheckDeal(const DayChallenge& day) {
    try {
        fuzz::Require(SolitaireEngine::CalendarParser::DeckParse(day.record[0]).size() == 52,
                      "a day's deck has 52 cards");
        fuzz::Require(
            !SolitaireEngine::CalendarParser::SolutionCommandsParse(day.record[1]).empty(),
            "a day's deal has its line");
    } catch (const SolitaireEngine::DealTextError&) {
        fuzz::Require(false, "every day the calendar hands out can be dealt");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static storage::GameSettings settings(fuzz::PackagedAssets());
    static const auto deals = game::StoredDealSource::FromAssets(
        fuzz::PackagedAssets(), settings, SolitaireEngine::Utility::Utils(7));
    platform::MemoryPrefsStore prefs;
    Store(prefs, fuzz::Text(data, size));
    testutil::FakeSystem system;
    system.now = {2021, 3, 15, 12, 0, 0};
    settings.startDay = 15;
    settings.startMonth = 2;
    settings.startYear = 2021;
    if (auto start = storage::GameProgress::ParseStoredDate(
            prefs.GetString(storage::PrefKeys::StartCallendarDate))) {
        fuzz::Require(start->month >= 1 && start->month <= 12 && start->day >= 1 &&
                          start->day <= 31,
                      "a stored start date is a date");
        // the game starts its calendar from the stored date
        settings.startYear = start->year;
        settings.startMonth = start->month;
        settings.startDay = start->day;
    }

    CalendarIOManager io(prefs, system, settings, *deals);
    io.GetMonthRankingData(3, 2021, io.InitTournament(3, 2021));
    for (const YearMonth at : {YearMonth{2, 2021}, YearMonth{3, 2021}}) {
        const MonthRanking ranking = io.LoadMonthRanking(at.month, at.year);
        const int earned = CalendarIOManager::CountMedals(ranking);
        io.MedalType(earned, 1);
        io.MedalToNextType(earned, 1);
        io.GetDayMedal(1, at.month, at.year);
    }
    for (int day : {1, 14, 15})
        CheckDeal(io.GetDayChallenge(day, 3, 2021));
    io.PutWin(Date{15, 3, 2021}, 5);
    return 0;
}
