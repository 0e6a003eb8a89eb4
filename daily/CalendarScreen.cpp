/*
 * Runs the month grid: Start picks the month, RefreshCalendar loads its day values and redraws
 * cells, arrows and ranking, and taps and PLAY work on the result. The methods share the displayed
 * month, medalRanking, cellBaseShift and the selection, kept as selectedDay together with
 * prevClickCellIndex. On a refresh, medalRanking is loaded and the selection cleared before
 * anything is drawn, and ShowCalendar sets cellBaseShift before SetCalendar turns days into cells
 * with it. A pending win decides the month shown at opening and is forgotten once its day has been
 * drawn.
 */
#include "daily/CalendarScreen.h"

#include "daily/DailyChallenge.h"
#include "game/ISavedGameStore.h"
#include "game/flow/GameFlowDispatcher.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/WindowContext.h"
#include "storage/GameSettings.h"

#include <algorithm>
#include <cctype>

namespace Calendar {

namespace {

// Gives each layout's copy of a caption the same text; a reference without a node, or a node
// without a Text, is passed over.
void WriteAll(const std::vector<platform::NodeRef>& refs, const std::string& text) {
    for (const platform::NodeRef& ref : refs)
        if (platform::Node* n = ref.Get())
            if (auto* t = n->GetComponent<platform::Text>())
                t->SetText(text);
}

} // namespace

CalendarIOManager& CalendarScreen::Io() const {
    return services.daily->Io();
}

// ---- opening and refresh ------------------------------------------------------------------

void CalendarScreen::Start() {
    if (services.visibleBanner)
        services.visibleBanner(true);
    isCalendarPanel = true;
    view.ShowMainPanel(true);
    view.InitView();
    cellBaseShift = 0;
    const Date today = Io().Today();
    currentMonth = today.month;
    currentYear = today.year;
    // A daily win is recorded when its game ends; the calendar shows it: the won day's
    // month, its medal swinging, and the new medal if the win brought one.
    if (const auto& won = services.daily->PendingWin()) {
        currentMonth = won->date.month;
        currentYear = won->date.year;
        if (won->points > 0 && won->before != won->after)
            PopUpGetMedal(Io().CreateTournamentData(won->date.month, won->date.year));
    }
    // Comes after the month is chosen: SetCalendar drops the pending win only when the won day's
    // month is the one drawn.
    RefreshCalendar();
    // Written after the refresh, which may have cleared the played date and stored a new
    // cellCurrentDay in the settings.
    if (services.savePreferences)
        services.savePreferences();
}

void CalendarScreen::OnDestroy() {
    if (services.visibleBanner)
        services.visibleBanner(false);
}

void CalendarScreen::RefreshCalendar() {
    if (Io().HasMonthRanking(currentMonth, currentYear)) {
        medalRanking = Io().LoadMonthRanking(currentMonth, currentYear);
    } else {
        // A month with no stored record starts with every day at 0, and that blank record is
        // stored at once.
        medalRanking = {};
        Io().SaveMonthRanking(currentMonth, currentYear, medalRanking);
    }
    tournamentData = Io().InitTournament(currentMonth, currentYear);
    view.HideAllCells();
    // A day selected in another month is not this month's: play waits for a new choice.
    selectedDay = 0;
    // Cleared with selectedDay, or the next tap would switch off a halo at a cell index left from
    // the month shown before.
    prevClickCellIndex = -1;
    view.ShowMonthYear(screens::Upper(screens::MonthName(currentMonth)) + " " +
                       std::to_string(currentYear));
    ShowCalendar(currentMonth, currentYear);
    SetCalendar(currentMonth, currentYear);
    ShowArrowsPrevNextMonth(currentMonth, currentYear);
    // Changing the month also brings the ranking panel back from the overall view to the month's.
    isMonthRankingPanel = true;
    ShowRankingPanel(currentMonth, currentYear);
}

// ---- the grid -------------------------------------------------------------------------------

bool CalendarScreen::IsPlayable(int day, int month, int year) const {
    const storage::GameSettings& s = *services.settings;
    const Date date{day, month, year};
    const Date start{s.startDay, s.startMonth, s.startYear};
    const Date today = Io().Today();
    // Today is tested first, so it is playable whatever the start date says.
    if (date == today)
        return true;
    // Both ends count. With a start on the 10th and today the 12th, days 10, 11 and 12 are
    // playable, while 9 and 13 are not.
    return date == start || (CompareDates(date, start) > 0 && CompareDates(date, today) < 0);
}

void CalendarScreen::ShowCalendar(int month, int year) {
    // For a month that begins on a Wednesday the shift is 3 - 1 = 2, so day 1 takes cell 2 and day
    // 31 cell 32. The largest shift, 6, puts day 31 in cell 36, still inside the 42 cells.
    cellBaseShift = DayOfWeek({1, month, year}) - 1; // Monday is the first column
    const Date today = Io().Today();
    for (int d = 1; d <= DaysInMonth(month, year); ++d) {
        const int c = d - 1 + cellBaseShift;
        view.CellObjSetActive(c, true);
        view.CellViewHideComponents(c);
        view.CellViewSetDate(c, d);
        view.CellViewSetActiveCell(c, IsPlayable(d, month, year));
        // The double mark is for today alone, and only while its value is still 0.
        if (Date{d, month, year} == today && medalRanking[static_cast<std::size_t>(d - 1)] == 0)
            view.CellViewShowDouble(c);
    }
}

void CalendarScreen::SetCalendar(int month, int year) {
    for (int c = 0; c < 42; ++c)
        view.CellViewShowHalo(c, false);
    // Held as a copy, because ForgetPendingWin is called inside the loop while later days are
    // still compared with it.
    const std::optional<WonDay> won = services.daily->PendingWin();
    int last = -1;
    for (int d = 1; d <= DaysInMonth(month, year); ++d) {
        const int i = d - 1;
        const int v = medalRanking[static_cast<std::size_t>(i)];
        const int c = i + cellBaseShift;
        if (IsPlayable(d, month, year)) {
            // Ends as the zero-based index of the latest playable day not yet won, since later
            // days overwrite earlier ones.
            if (v == 0)
                last = i;
            else
                view.CellViewShowGoldMedal(c);
        }
        if (won && won->date == Date{d, month, year}) {
            if (v != 0)
                view.CellViewAnimateGoldMedal(c);
            // Shown once: the played date and the win are cleared.
            services.daily->ForgetPendingWin();
            storage::GameSettings& s = *services.settings;
            s.calendarGameDay = s.calendarGameMonth = s.calendarGameYear = 0;
            s.isGameWon = false;
        }
    }
    // With no day left to win nothing is preselected: selectedDay stays 0 and OnPlay does nothing
    // until a cell is tapped.
    if (last == -1)
        return;
    // With a shift of 2 and the 14th as the latest unwon day, last is 13, the cell is 15 and
    // selectedDay becomes 14.
    const int cell = last + cellBaseShift;
    view.CellViewShowHalo(cell, true);
    services.settings->cellCurrentDay = cell;
    prevClickCellIndex = cell;
    selectedDay = last + 1;
    SetCalendarBottomInfor(selectedDay);
}

void CalendarScreen::ShowArrowsPrevNextMonth(int month, int year) {
    const storage::GameSettings& s = *services.settings;
    const Date today = Io().Today();
    // Compares first days of months, so a start on the 20th still hides the back arrow in the
    // start month and shows it in the next one.
    const bool prev = CompareDates({1, month, year}, {1, s.startMonth, s.startYear}) > 0;
    const bool next = CompareMonths({month, year}, {today.month, today.year}) < 0;
    view.ShowArrows(prev, next);
}

void CalendarScreen::OnPrevMonthClick() {
    // Month and year are both taken from the step, which can cross a year's end;
    // ShowArrowsPrevNextMonth sets where the arrows stop.
    const YearMonth m = StepMonth({currentMonth, currentYear}, -1);
    currentMonth = m.month;
    currentYear = m.year;
    RefreshCalendar();
}

void CalendarScreen::OnNextMonthClick() {
    const YearMonth m = StepMonth({currentMonth, currentYear}, 1);
    currentMonth = m.month;
    currentYear = m.year;
    RefreshCalendar();
}

// ---- the selected day -----------------------------------------------------------------------

Medal CalendarScreen::GetMedalDay(int day) const {
    if (day < 1 || day > 31)
        return Medal::None;
    const int v = medalRanking[static_cast<std::size_t>(day - 1)];
    // Values 1 and 2 both count as won and look the same here; anything else shows no medal.
    return v == 1 || v == 2 ? Medal::Gold : Medal::None;
}

void CalendarScreen::SetCalendarBottomInfor(int day) {
    // Keeps the day within the displayed month: 31 becomes 30 in a month of thirty days.
    day = std::min(day, DaysInMonth(currentMonth, currentYear));
    const bool won = Io().GetDayMedal(day, currentMonth, currentYear) != 0;
    WriteAll(txtDateTime,
             std::string(screens::MonthName(currentMonth)) + " " + std::to_string(day));
    WriteAll(txtPlayDaily, won ? "REDEAL" : "PLAY");
    const Medal medal = GetMedalDay(day);
    for (const platform::NodeRef& ref : Medals)
        if (platform::Node* n = ref.Get())
            if (auto* image = n->GetComponent<platform::Image>())
                image->SetSprite(MedalSprite(medal));
    WriteAll(inforMedals, screens::Upper(MedalName(medal)));
}

Medal CalendarScreen::OnCellCick(int clickCellIndex) {
    // An index outside the grid or an inactive cell leaves the current selection as it was.
    if (clickCellIndex < 0 || clickCellIndex >= 42 || !view.CellViewIsActiveCell(clickCellIndex))
        return Medal::None;
    // The old halo goes off before the new one comes on; the other way round, tapping the
    // highlighted cell again would leave it dark.
    if (prevClickCellIndex >= 0)
        view.CellViewShowHalo(prevClickCellIndex, false);
    view.CellViewShowHalo(clickCellIndex, true);
    prevClickCellIndex = clickCellIndex;
    if (services.tapSound)
        services.tapSound();
    const int day = view.CellViewGetDate(clickCellIndex);
    // The day's deal is fixed now; the game hears of it only when the player presses play.
    Io().GetDayChallenge(day, currentMonth, currentYear);
    services.settings->cellCurrentDay = clickCellIndex;
    selectedDay = day;
    SetCalendarBottomInfor(day);
    return GetMedalDay(day);
}

void CalendarScreen::OnPlay() {
    // Playability is asked again here, against the date at the moment of pressing, not the one the
    // grid was drawn with.
    if (selectedDay < 1 || !IsPlayable(selectedDay, currentMonth, currentYear))
        return;
    if (services.saved)
        services.saved->ClearAllDataCard(true);
    services.daily->HandOff({selectedDay, currentMonth, currentYear}, prevClickCellIndex);
    OnChalengePlay();
}

void CalendarScreen::OnChalengePlay() {
    if (services.flow)
        services.flow->FromCalendarToGame();
}

void CalendarScreen::OnChalengeBack() {
    // Only the panel is switched; the displayed month and the selected day stay as they were, with
    // no refresh.
    isCalendarPanel = true;
    view.ShowMainPanel(true);
}

} // namespace Calendar
