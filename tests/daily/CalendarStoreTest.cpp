// The daily calendar's store: key texts at the 9/10 boundaries, month lengths and
// weekdays, the medal arithmetic at each threshold, months written in one store write,
// the month list across skipped months, a day's deal kept per date with its draw mode
// (and fixed again when damaged), and a won day recorded once.
//
// Index
//   1. dates and key texts
//   2. the store: medals, months, the month list
//   3. the day deals
//   4. won days, the hand-off and the announcement

#include "common/FakeSystem.h"

#include "daily/CalendarDates.h"
#include "daily/CalendarIOManager.h"
#include "daily/DailyChallenge.h"
#include "game/StoredDealSource.h"
#include "platform/AssetStore.h"
#include "platform/PrefsStore.h"
#include "platform/prefs/MemoryPrefsStore.h"
#include "storage/GameSettings.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace Calendar;

// ---- 1. dates and key texts -----------------------------------------------------------------

TEST(CalendarDatesTest, KeyTextsAtTheNineTenBoundary) {
    struct Case {
        int value;
        const char* text;
    };
    // Padding stops one value early: 8 still gets a leading zero, 9 does not. These texts become
    // parts of storage keys, so padding the 9 as well would leave values saved under the present
    // keys unread.
    for (const Case c : {Case{0, "00"}, Case{1, "01"}, Case{8, "08"}, Case{9, "9"}, Case{10, "10"},
                         Case{12, "12"}, Case{31, "31"}}) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(KeyNumberText(c.value), c.text);
    }
    struct KeyCase {
        Date date;
        const char* ranking; // keyed by the day index
        const char* deal;    // keyed by the day itself
    };
    // A key joins the day, month and year texts without separators. For 9 September 2019 the day
    // index 8 gives "08" and the month gives "9", so the ranking key is "0892019", while the deal
    // key starts from the day 9 itself and becomes "992019".
    const KeyCase keys[] = {
        {{5, 3, 2019}, "04032019", "05032019"},  {{10, 10, 2019}, "9102019", "10102019"},
        {{9, 9, 2019}, "0892019", "992019"},     {{1, 12, 2020}, "00122020", "01122020"},
        {{31, 1, 2021}, "30012021", "31012021"},
    };
    for (const KeyCase& k : keys) {
        SCOPED_TRACE(DealKeyBase(k.date));
        EXPECT_EQ(RankingKey(k.date.day - 1, k.date.month, k.date.year), k.ranking);
        EXPECT_EQ(DealKeyBase(k.date), k.deal);
    }
}

TEST(CalendarDatesTest, MonthLengthsWeekdaysAndSteps) {
    struct Case {
        int month, year, days;
    };
    // The century years pin the full leap rule: 1900 is divisible by 100 but not by 400 and has 28
    // days, 2000 has 29. A month outside the calendar yields 0 rather than an error.
    for (const Case c : {Case{2, 2019, 28}, Case{2, 2020, 29}, Case{2, 1900, 28}, Case{2, 2000, 29},
                         Case{4, 2021, 30}, Case{12, 2021, 31}, Case{13, 2021, 0}}) {
        SCOPED_TRACE(testing::Message() << c.month << "/" << c.year);
        EXPECT_EQ(DaysInMonth(c.month, c.year), c.days);
    }
    // Weekdays count from Monday as 1 to Sunday as 7, not from a Sunday of 0.
    EXPECT_EQ(DayOfWeek({1, 9, 2019}), 7) << "a Sunday";
    EXPECT_EQ(DayOfWeek({1, 7, 2019}), 1) << "a Monday";
    EXPECT_EQ(StepMonth({12, 2019}, 1), (YearMonth{1, 2020}));
    EXPECT_EQ(StepMonth({1, 2020}, -1), (YearMonth{12, 2019}));
    EXPECT_EQ(StepMonth({3, 2021}, -5), (YearMonth{10, 2020}));
    // A landing on December is the delicate case: 6 + 30 = 36 months counted from the start of
    // 2021, an exact multiple of 12, which must read as month 12 of 2023 and not as month 0 of
    // 2024.
    EXPECT_EQ(StepMonth({6, 2021}, 30), (YearMonth{12, 2023}));
    // The year decides before month and day, though both of those are larger in the first date.
    EXPECT_LT(CompareDates({31, 12, 2019}, {1, 1, 2020}), 0);
    EXPECT_GT(CompareDates({2, 3, 2020}, {1, 3, 2020}), 0);
    EXPECT_EQ(CompareDates({2, 3, 2020}, {2, 3, 2020}), 0);
}

// ---- 2. the store: medals, months, the month list -------------------------------------------

/// A calendar store over memory, the packaged deal tables and a fixed today.
class CalendarStore : public ::testing::Test {
protected:
    // The initializers depend on each other: settings needs assets, deals needs both, io
    // dereferences deals, and daily needs io. Members are built in the order they are declared
    // below, whatever the order written here, so moving a declaration can hand an unbuilt object
    // to a later one.
    CalendarStore()
        : assets(std::filesystem::path(SOLITAIRE_SOURCE_DIR) / "assets"), settings(assets),
          deals(game::StoredDealSource::FromAssets(assets, settings,
                                                   SolitaireEngine::Utility::Utils(7))),
          io(prefs, system, settings, *deals), daily(io, settings) {
        // Today is 15 March 2021, so a win on that date earns two points and one on a past date
        // earns one. The tests change settings after io is built and expect the new values to
        // count.
        system.now = {2021, 3, 15, 12, 0, 0};
        settings.calendarRankLevelUp = {7, 14, 21};
        settings.startDay = 15;
        settings.startMonth = 2;
        settings.startYear = 2021;
    }

    platform::AssetStore assets;
    storage::GameSettings settings;
    // Declared after assets and settings, which it is made from, and before io, which receives the
    // object it owns; being destroyed in reverse order, io goes first.
    std::unique_ptr<game::StoredDealSource> deals;
    platform::MemoryPrefsStore prefs;
    testutil::FakeSystem system;
    CalendarIOManager io;
    DailyChallenge daily;
};

TEST_F(CalendarStore, MedalsAtEachThreshold) {
    struct Case {
        int earn;
        Medal medal;
        int need;
    };
    // With thresholds 7, 14 and 21 the need is the next threshold minus the points: 13 points are
    // Bronze and 14 - 13 = 1 short of Silver. From 21 on there is no next medal and the need is 0.
    const Case cases[] = {{0, Medal::None, 7},    {6, Medal::None, 1},    {7, Medal::Bronze, 7},
                          {13, Medal::Bronze, 1}, {14, Medal::Silver, 7}, {20, Medal::Silver, 1},
                          {21, Medal::Gold, 0},   {62, Medal::Gold, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.earn);
        EXPECT_EQ(io.MedalType(c.earn, 1), c.medal);
        EXPECT_EQ(io.MedalToNextType(c.earn, 1), c.need);
    }
    // For two months the thresholds double to 14, 28 and 42, so 14 points reach only Bronze.
    EXPECT_EQ(io.MedalType(14, 2), Medal::Bronze) << "thresholds scale with the month count";
    settings.calendarRankLevelUp = {};
    EXPECT_EQ(io.MedalType(50, 1), Medal::None);
    EXPECT_EQ(io.MedalToNextType(50, 1), 0);
    // Four thresholds for three medals: 50 points pass all four, and the count of passed
    // thresholds must not run beyond Gold.
    settings.calendarRankLevelUp = {1, 2, 3, 4};
    EXPECT_EQ(io.MedalType(50, 1), Medal::Gold) << "never past the top medal";
    EXPECT_EQ(io.MedalToNextType(50, 1), 0);
}

TEST_F(CalendarStore, AMonthIsWrittenInOneStoreWriteAndOnlyItsOwnDays) {
    MonthRanking ranking{};
    // Every entry is set, including those for days February lacks, so a save that ignored the
    // month's length would show in the key count.
    ranking.fill(1);
    io.SaveMonthRanking(2, 2019, ranking);
    EXPECT_EQ(prefs.SaveCount(), 1);
    EXPECT_EQ(prefs.Values().size(), 28u) << "28 days in February 2019";
    // The key takes a zero-based day: index 27 is 28 February, index 28 would be the 29th.
    EXPECT_TRUE(prefs.HasKey(RankingKey(27, 2, 2019)));
    EXPECT_FALSE(prefs.HasKey(RankingKey(28, 2, 2019)));
    const MonthRanking back = io.LoadMonthRanking(2, 2019);
    EXPECT_EQ(CalendarIOManager::CountMedals(back), 28) << "entries past the month read 0";
    io.SaveMonthRanking(2, 2020, ranking);
    EXPECT_EQ(CalendarIOManager::CountMedals(io.LoadMonthRanking(2, 2020)), 29) << "leap year";
}

TEST_F(CalendarStore, DayValuesOfStoredAndMissingMonths) {
    EXPECT_FALSE(io.HasMonthRanking(3, 2021));
    EXPECT_EQ(io.GetDayMedal(5, 3, 2021), 0);
    MonthRanking ranking{};
    // Entries are zero-based too: index 4 is the 5th and index 30 the 31st, the day that the
    // request for day 40 falls back to.
    ranking[4] = 2;
    ranking[30] = 1;
    io.SaveMonthRanking(3, 2021, ranking);
    EXPECT_TRUE(io.HasMonthRanking(3, 2021));
    EXPECT_EQ(io.GetDayMedal(5, 3, 2021), 2);
    EXPECT_EQ(io.GetDayMedal(6, 3, 2021), 0);
    EXPECT_EQ(io.GetDayMedal(40, 3, 2021), 1) << "capped at the 31st";
    // Damaged entries: a won day stays won, no day counts more than a win on its date.
    prefs.SetInt(RankingKey(1, 3, 2021), 900);
    // Indexes 1 and 2 are the 2nd and 3rd of March. The stored 900 reads back as 2 and the -4 as
    // 0.
    prefs.SetInt(RankingKey(2, 3, 2021), -4);
    EXPECT_EQ(io.GetDayMedal(2, 3, 2021), 2);
    EXPECT_EQ(io.GetDayMedal(3, 3, 2021), 0);
    // The sum uses the corrected values: 2 for the 2nd, 0 for the 3rd, 2 for the 5th and 1 for the
    // 31st.
    EXPECT_EQ(CalendarIOManager::CountMedals(io.LoadMonthRanking(3, 2021)), 5);
}

TEST_F(CalendarStore, TheMonthListKeepsMonthsAfterASkippedOne) {
    MonthRanking january{};
    january.fill(1); // 31 points: Gold
    io.SaveMonthRanking(1, 2021, january);
    MonthRanking march{};
    for (int i = 0; i < 8; ++i)
        march[static_cast<std::size_t>(i)] = 1; // 8 points: Bronze
    io.SaveMonthRanking(3, 2021, march);
    // February was never displayed.
    const auto list = io.InitTournament(3, 2021);
    // January is listed because it is stored, although the fixture's calendar starts in February;
    // the empty February in between must neither end the list nor drop out of it.
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].Month(), 1);
    EXPECT_EQ(list[0].Medal(), Medal::Gold);
    EXPECT_EQ(list[1].Month(), 2);
    EXPECT_EQ(list[1].Earn(), 0);
    EXPECT_EQ(list[1].Total(), 28);
    const CalendarInfoData info = io.GetMonthRankingData(3, 2021, list);
    EXPECT_EQ(info.Medal(), Medal::Bronze);
    EXPECT_EQ(info.Earn(), 8);
    EXPECT_EQ(info.Total(), 31);
    // Eight points are past Bronze at 7, and Silver at 14 is 6 away.
    EXPECT_EQ(info.NeedToNext(), 6);
    // A month that is not in the list is marked by -1 in both figures, which sets it apart from a
    // listed month with 0 points.
    const CalendarInfoData outside = io.GetMonthRankingData(12, 2020, list);
    EXPECT_EQ(outside.Medal(), Medal::None);
    EXPECT_EQ(outside.Earn(), -1);
    EXPECT_EQ(outside.Total(), -1);
    // Nothing stored: the list runs from the calendar's start to the displayed month, across
    // the turn of the year.
    platform::MemoryPrefsStore empty;
    // A separate empty store is needed because the fixture's own already holds January and March.
    CalendarIOManager fresh(empty, system, settings, *deals);
    settings.startMonth = 11;
    settings.startYear = 2020;
    const auto turn = fresh.InitTournament(2, 2021);
    // November, December, January and February: both ends are included.
    ASSERT_EQ(turn.size(), 4u);
    EXPECT_EQ(turn[1].Month(), 12);
    EXPECT_EQ(turn[2].Month(), 1);
    EXPECT_EQ(turn[2].Year(), 2021);
}

// ---- 3. the day deals -----------------------------------------------------------------------

TEST_F(CalendarStore, ADayKeepsTheDealAndDrawModeItWasFixedWith) {
    settings.isOneCardSet = true;
    const DayChallenge first = io.GetDayChallenge(5, 3, 2021);
    EXPECT_TRUE(first.isOneCard);
    EXPECT_FALSE(first.record[0].empty());
    EXPECT_EQ(prefs.SaveCount(), 1) << "fixing a day is one store write";
    settings.isOneCardSet = false;
    const DayChallenge again = io.GetDayChallenge(5, 3, 2021);
    EXPECT_EQ(again.record, first.record);
    EXPECT_TRUE(again.isOneCard) << "played in the mode it was fixed with";
    EXPECT_EQ(prefs.SaveCount(), 1) << "a kept day writes nothing";
    const DayChallenge other = io.GetDayChallenge(6, 3, 2021);
    EXPECT_FALSE(other.isOneCard) << "another date is fixed in the mode of its own first fetch";
    EXPECT_NE(other.record, first.record);
}

TEST_F(CalendarStore, ADamagedDayIsFixedAgainAndAKeptLineTellsItsMode) {
    settings.isOneCardSet = false;
    // Fixing the day once in three-card mode supplies a genuine deal and winning line, from which
    // the cases below are damaged one part at a time.
    const DayChallenge fixed = io.GetDayChallenge(9, 9, 2019);
    const std::string base = DealKeyBase({9, 9, 2019});
    struct Case {
        const char* name;
        std::string deal, line;
        // 1 stands for one-card draw and 3 for three-card draw.
        int mode;      // 0: no mode kept
        bool keptDeal; // the kept deal still serves
    };
    const Case cases[] = {
        {"mode missing, line wins in three-card draw", fixed.record[0], fixed.record[1], 0, true},
        {"deal text damaged", "not a deal", fixed.record[1], 3, false},
        {"line damaged", fixed.record[0], "1 2 3", 3, false},
        {"line of the other mode", fixed.record[0], fixed.record[1], 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A day is kept under three keys sharing one base: D1 the deal, D2 its winning line, D3
        // the draw mode. All are rewritten for each case, so nothing carries over from the one
        // before.
        prefs.SetString(base + "D1", c.deal);
        prefs.SetString(base + "D2", c.line);
        if (c.mode != 0)
            prefs.SetInt(base + "D3", c.mode);
        else
            prefs.DeleteKey(base + "D3");
        settings.isOneCardSet = false;
        const DayChallenge day = io.GetDayChallenge(9, 9, 2019);
        EXPECT_FALSE(day.isOneCard);
        if (c.keptDeal) {
            // Only a deal that still serves must come back unchanged. With the mode missing, the
            // line's win in three-card draw is enough to restore it as 3.
            EXPECT_EQ(day.record, fixed.record);
        }
        EXPECT_NE(day.record[0], "not a deal");
        EXPECT_NE(day.record[1], "1 2 3");
        // Whatever was fixed is kept whole: the next fetch reads it back and writes nothing.
        EXPECT_EQ(prefs.GetInt(base + "D3"), 3);
        // Counted after the repairing fetch, which may itself write, so that only the second fetch
        // is measured.
        const int saves = prefs.SaveCount();
        EXPECT_EQ(io.GetDayChallenge(9, 9, 2019).record, day.record);
        EXPECT_EQ(prefs.SaveCount(), saves);
    }
}

// ---- 4. won days, the hand-off and the announcement -----------------------------------------

TEST_F(CalendarStore, AWonDayIsRecordedOnceAndItsNewMedalOnce) {
    // Six past days won: one short of Bronze.
    for (int d = 1; d <= 6; ++d)
        ASSERT_EQ(daily.RecordWin(d, 2, 2021), 1);
    // A win that lifts no medal is still pending; equal before and after values are what mean
    // there is nothing to announce.
    ASSERT_TRUE(daily.PendingWin().has_value());
    EXPECT_EQ(daily.PendingWin()->before, daily.PendingWin()->after);
    const int saves = prefs.SaveCount();
    EXPECT_EQ(daily.RecordWin(6, 2, 2021), 0) << "a day keeps the points of its first win";
    EXPECT_EQ(prefs.SaveCount(), saves) << "nothing written";
    // The repeated win replaces the pending one with a zero-point entry instead of leaving the
    // earlier result in place.
    EXPECT_EQ(daily.PendingWin()->points, 0);
    EXPECT_EQ(daily.PendingWin()->before, daily.PendingWin()->after) << "no announcement";
    // The seventh lifts the month to Bronze.
    EXPECT_EQ(daily.RecordWin(7, 2, 2021), 1);
    // February goes from 6 to 7 points here. The eighth win below starts from Bronze already, so
    // the same medal is not announced twice.
    EXPECT_EQ(daily.PendingWin()->before, Medal::None);
    EXPECT_EQ(daily.PendingWin()->after, Medal::Bronze);
    EXPECT_EQ(daily.RecordWin(8, 2, 2021), 1);
    EXPECT_EQ(daily.PendingWin()->before, daily.PendingWin()->after);
    // Today's own date counts double.
    EXPECT_EQ(daily.RecordWin(15, 3, 2021), 2);
    EXPECT_EQ(io.GetDayMedal(15, 3, 2021), 2);
    // The win of 15 March is still pending and has to be cleared first, or the last check could
    // not tell whether the refused dates left something behind.
    daily.ForgetPendingWin();
    EXPECT_EQ(daily.RecordWin(32, 3, 2021), 0) << "no such day";
    EXPECT_EQ(daily.RecordWin(0, 0, 0), 0) << "no date handed over";
    EXPECT_FALSE(daily.PendingWin().has_value()) << "nothing for the calendar to show";
}

TEST_F(CalendarStore, TheHandOffCarriesTheDayItsModeAndItsPoints) {
    settings.isOneCardSet = false;
    const DayChallenge fixed = io.GetDayChallenge(14, 3, 2021);
    // The player's setting is flipped after the day was fixed, so the two modes differ and the
    // hand-off shows which one it passes on.
    settings.isOneCardSet = true;
    daily.HandOff({14, 3, 2021}, 17);
    EXPECT_TRUE(settings.isCalendarGame);
    EXPECT_EQ(settings.calendarData, fixed.record);
    EXPECT_FALSE(settings.calendarIsOneCardSet) << "the day's mode, not the player's";
    EXPECT_EQ(settings.cellCurrentDay, 17);
    // 14 March is the day before the fixture's today, so it is worth a single point.
    EXPECT_EQ(settings.calendarTryEarnPoints, 1);
    EXPECT_EQ(
        (Date{settings.calendarGameDay, settings.calendarGameMonth, settings.calendarGameYear}),
        (Date{14, 3, 2021}));
    daily.HandOff({15, 3, 2021}, 18);
    EXPECT_EQ(settings.calendarTryEarnPoints, 2) << "today counts double";
}

TEST(EarnMedalMessageTest, NamesTheMedalAndThePointsToTheNext) {
    // The message prints the points it is given, including the 0 that goes with Gold.
    EXPECT_EQ(EarnMedalMessage(Medal::Silver, 5),
              "Get a Silver ranks!\nneed 5 more until next rank!");
    EXPECT_EQ(EarnMedalMessage(Medal::Gold, 0), "Get a Gold ranks!\nneed 0 more until next rank!");
}

} // namespace
