#pragma once
// One layout of the calendar screen (upright, lying, or lying on a squarer
// screen): its 42 cells, header, arrows and ranking panel with its progress bar.
// The layout keeps its design size and is scaled to fill the room it is given.

#include "daily/AbstractCalendarView.h"
#include "platform/scene/Component.h"
#include "platform/scene/NodeRef.h"
#include "platform/scene/Vec2.h"

#include <array>
#include <vector>

namespace Calendar {

class CellView;

/// A calendar layout.
class CalendarLayoutView : public platform::ComponentOf<CalendarLayoutView>,
                           public AbstractCalendarView {
public:
    static constexpr int kCells = 42; ///< six weeks of seven days
    /// Where the medal marks sit along the bar when nobody says (fractions of its width).
    static constexpr float kMarkFractions[3] = {0.3f, 0.6f, 1.0f};

    std::array<platform::NodeRef, kCells> cellObj; ///< the cell objects, row by row
    std::vector<CellView*> cellView;               ///< their cells (filled by InitView)
    platform::NodeRef calendarObj;                 ///< the calendar main panel
    platform::NodeRef tournamentObj;               ///< the record-table main panel
    platform::NodeRef infoMonthYearText;           ///< the header
    platform::NodeRef arrowPrev, arrowNext;        ///< the month arrows
    platform::NodeRef rankUserName;                ///< the player's name
    platform::NodeRef rankMonthPanelObj;           ///< shown for the month's ranking
    platform::NodeRef rankGlobalPanelObj;          ///< shown for the overall ranking
    platform::NodeRef rankMedalImage;              ///< the month's medal
    platform::NodeRef rankNameText;                ///< the medal's name
    platform::NodeRef rankProgressText;            ///< "earn/total"
    std::vector<platform::NodeRef> rankLastPoint;  ///< texts of the bar's last point (total)
    std::vector<platform::NodeRef> rankFills;      ///< fill bars (their width follows earn/total)
    platform::NodeRef rankNeedText, rankNeedObj;   ///< the points-to-the-next-medal line
    platform::NodeRef rectFill;                    ///< the bar's track
    float rectWidthFill = 0;                       ///< the bar's full width
    platform::Vec2 positionBeginMedal;             ///< the bar's start, in the track's parent
    std::array<platform::NodeRef, 3> rectMedals;   ///< the three medal marks on the bar
    std::string deviceName;                        ///< shown when the player has no name
    platform::Vec2 designSize{1000, 1000};         ///< the layout's own size before fitting
    /// The fraction of the bar where medal mark i sits (none: kMarkFractions).
    std::function<float(int)> markFraction;
    static constexpr float kFill = 0.97f;    ///< the share of the room the layout fills
    static constexpr float kMaxScale = 1.6f; ///< the largest the layout grows

    /// The fill of the bar now (0..1).
    float FillFraction() const { return fill_; }

    void ShowMainPanel(bool isCalendar) override;
    void InitView() override;
    void HideAllCells() override;
    void CellObjSetActive(int index, bool isActive) override;
    void CellViewHideComponents(int index) override;
    void CellViewSetDate(int index, int data) override;
    void CellViewSetActiveCell(int index, bool isActive) override;
    void CellViewShowDouble(int index) override;
    void CellViewShowGoldMedal(int index) override;
    void CellViewAnimateGoldMedal(int index) override;
    void CellViewShowHalo(int index, bool visible) override;
    bool CellViewIsActiveCell(int index) override;
    int CellViewGetDate(int index) override;
    void ShowMonthYear(const std::string& info) override;
    void ShowArrows(bool isPrev, bool isNext) override;
    void ShowRankingPanel(const std::string& name, bool isMonthRanking, const std::string& medalSpr,
                          const std::string& rankText, const std::string& progressText) override;
    void ShowRankNeed(bool isActive, const std::string& text) override;
    /// Sets up the record table (tournamentObj's TournamentManager) and loads it.
    void InitTournamentManager(std::function<void()> onBack, std::function<void()> onPlay,
                               bool hasMedal) override;
    void InitTournamentRecord() override;

    /// Places the three medal marks along the bar.
    void FixedUpdate(double dt) override;
    /// Scales the layout to fill its parent.
    void LateUpdate(double dt) override;

private:
    CellView* Cell(int index) const;

    float fill_ = 0;
};

} // namespace Calendar
