#pragma once
// What the calendar screen asks of its view: the panels, the 42 day cells, the
// header and arrows, and the ranking panel. One layout implements it, and a
// collection of layouts (upright and lying) passes every command to each.

#include <functional>
#include <string>

namespace Calendar {

/// The calendar screen's view, in its slot order.
class AbstractCalendarView {
public:
    virtual ~AbstractCalendarView() = default;
    /// Shows the calendar (true) or the record table as the main panel.
    virtual void ShowMainPanel(bool isCalendar) = 0;
    /// Collects the cells and resets each.
    virtual void InitView() = 0;
    /// Makes every cell inactive.
    virtual void HideAllCells() = 0;
    /// A cell fully shown and tappable, or invisible and inert.
    virtual void CellObjSetActive(int index, bool isActive) = 0;
    /// Stops a cell's animations and hides its medal and halo; no date, not playable.
    virtual void CellViewHideComponents(int index) = 0;
    /// The day shown in a cell.
    virtual void CellViewSetDate(int index, int data) = 0;
    /// A cell's day can be played (its text colour follows).
    virtual void CellViewSetActiveCell(int index, bool isActive) = 0;
    /// Marks today's cell while its win still counts double.
    virtual void CellViewShowDouble(int index) = 0;
    /// Shows a cell's medal mark.
    virtual void CellViewShowGoldMedal(int index) = 0;
    /// Shows a cell's medal mark and swings it.
    virtual void CellViewAnimateGoldMedal(int index) = 0;
    /// Shows or hides a cell's halo (its pulse starts).
    virtual void CellViewShowHalo(int index, bool visible) = 0;
    /// The cell's day can be played.
    virtual bool CellViewIsActiveCell(int index) = 0;
    /// The day shown in a cell (-1 when none).
    virtual int CellViewGetDate(int index) = 0;
    /// The header text.
    virtual void ShowMonthYear(const std::string& info) = 0;
    /// Shows or hides the previous and next arrows.
    virtual void ShowArrows(bool isPrev, bool isNext) = 0;
    /// Fills the ranking panel; progressText is "earn/total".
    virtual void ShowRankingPanel(const std::string& name, bool isMonthRanking,
                                  const std::string& medalSpr, const std::string& rankText,
                                  const std::string& progressText) = 0;
    /// Shows or hides the points-to-the-next-medal line.
    virtual void ShowRankNeed(bool isActive, const std::string& text) = 0;
    /// Sets up the record table with its two actions.
    virtual void InitTournamentManager(std::function<void()> onBack, std::function<void()> onPlay,
                                       bool hasMedal) = 0;
    /// Reloads the record table.
    virtual void InitTournamentRecord() = 0;
};

} // namespace Calendar
