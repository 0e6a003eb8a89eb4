/*
 * Makes a group of calendar layouts act as one view by repeating each command on every non-null
 * entry of the collection, in list order. Commands return nothing and so can be repeated; the two
 * queries need a single value and take it from the front entry through First. That entry can
 * answer for the others as long as all of them were given the same commands.
 */
#include "daily/ViewCollection.h"

#include "platform/Log.h"

#include <stdexcept>

namespace Calendar {

namespace {

// A query cannot pass over a missing layout as the commands do, since it must return a value. An
// empty list or a null front entry is logged and thrown as std::logic_error, even when a later
// entry is usable.
AbstractCalendarView& First(const std::vector<AbstractCalendarView*>& views, const char* error) {
    if (views.empty() || views.front() == nullptr) {
        platform::LogError("calendar", "{}", error);
        throw std::logic_error(error);
    }
    return *views.front();
}

} // namespace

void ViewCollection::ShowMainPanel(bool isCalendar) {
    // With an empty collection this does nothing and raises no error.
    Each([&](AbstractCalendarView& v) { v.ShowMainPanel(isCalendar); });
}
void ViewCollection::InitView() {
    Each([](AbstractCalendarView& v) { v.InitView(); });
}
void ViewCollection::HideAllCells() {
    Each([](AbstractCalendarView& v) { v.HideAllCells(); });
}
void ViewCollection::CellObjSetActive(int index, bool isActive) {
    // Capturing by reference is enough because Each runs the lambda before it returns, while the
    // arguments are still alive.
    Each([&](AbstractCalendarView& v) { v.CellObjSetActive(index, isActive); });
}
void ViewCollection::CellViewHideComponents(int index) {
    Each([&](AbstractCalendarView& v) { v.CellViewHideComponents(index); });
}
void ViewCollection::CellViewSetDate(int index, int data) {
    Each([&](AbstractCalendarView& v) { v.CellViewSetDate(index, data); });
}
void ViewCollection::CellViewSetActiveCell(int index, bool isActive) {
    Each([&](AbstractCalendarView& v) { v.CellViewSetActiveCell(index, isActive); });
}
void ViewCollection::CellViewShowDouble(int index) {
    Each([&](AbstractCalendarView& v) { v.CellViewShowDouble(index); });
}
void ViewCollection::CellViewShowGoldMedal(int index) {
    Each([&](AbstractCalendarView& v) { v.CellViewShowGoldMedal(index); });
}
void ViewCollection::CellViewAnimateGoldMedal(int index) {
    Each([&](AbstractCalendarView& v) { v.CellViewAnimateGoldMedal(index); });
}
void ViewCollection::CellViewShowHalo(int index, bool visible) {
    Each([&](AbstractCalendarView& v) { v.CellViewShowHalo(index, visible); });
}
bool ViewCollection::CellViewIsActiveCell(int index) {
    return First(collection, "CellViewIsActiveCell error").CellViewIsActiveCell(index);
}
int ViewCollection::CellViewGetDate(int index) {
    return First(collection, "CellViewGetDate error").CellViewGetDate(index);
}
void ViewCollection::ShowMonthYear(const std::string& info) {
    Each([&](AbstractCalendarView& v) { v.ShowMonthYear(info); });
}
void ViewCollection::ShowArrows(bool isPrev, bool isNext) {
    Each([&](AbstractCalendarView& v) { v.ShowArrows(isPrev, isNext); });
}
void ViewCollection::ShowRankingPanel(const std::string& name, bool isMonthRanking,
                                      const std::string& medalSpr, const std::string& rankText,
                                      const std::string& progressText) {
    Each([&](AbstractCalendarView& v) {
        v.ShowRankingPanel(name, isMonthRanking, medalSpr, rankText, progressText);
    });
}
void ViewCollection::ShowRankNeed(bool isActive, const std::string& text) {
    Each([&](AbstractCalendarView& v) { v.ShowRankNeed(isActive, text); });
}
void ViewCollection::InitTournamentManager(std::function<void()> onBack,
                                           std::function<void()> onPlay, bool hasMedal) {
    // Each layout receives its own copy of the two actions; moving them would leave the second
    // layout without dependable ones.
    Each([&](AbstractCalendarView& v) { v.InitTournamentManager(onBack, onPlay, hasMedal); });
}
void ViewCollection::InitTournamentRecord() {
    Each([](AbstractCalendarView& v) { v.InitTournamentRecord(); });
}

} // namespace Calendar
