#pragma once
// Several calendar layouts driven as one (upright and lying): every command goes to
// each layout in order; the two questions are asked of the first.

#include "daily/AbstractCalendarView.h"

#include <vector>

namespace Calendar {

/// The calendar's layouts as one view.
class ViewCollection : public AbstractCalendarView {
public:
    std::vector<AbstractCalendarView*> collection; ///< the layouts, the first answers questions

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
    /// The first layout's answer; raises "CellViewIsActiveCell error" with no layout.
    bool CellViewIsActiveCell(int index) override;
    /// The first layout's answer; raises "CellViewGetDate error" with no layout.
    int CellViewGetDate(int index) override;
    void ShowMonthYear(const std::string& info) override;
    void ShowArrows(bool isPrev, bool isNext) override;
    void ShowRankingPanel(const std::string& name, bool isMonthRanking, const std::string& medalSpr,
                          const std::string& rankText, const std::string& progressText) override;
    void ShowRankNeed(bool isActive, const std::string& text) override;
    void InitTournamentManager(std::function<void()> onBack, std::function<void()> onPlay,
                               bool hasMedal) override;
    void InitTournamentRecord() override;

private:
    template <typename F> void Each(F f) {
        for (AbstractCalendarView* v : collection)
            if (v)
                f(*v);
    }
};

} // namespace Calendar
