/*
 * Carries out the calendar screen's commands on the scene nodes of one layout. InitView must run
 * first, because it collects the cell components that the CellView commands reach through Cell;
 * until then those commands do nothing. References that are empty are skipped, so a layout may
 * leave parts out. FixedUpdate places the medal marks along the ranking bar, and LateUpdate fits
 * the whole layout to its parent.
 */
#include "daily/CalendarLayoutView.h"

#include "daily/CellView.h"
#include "daily/TournamentManager.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <algorithm>

namespace Calendar {

namespace {

void Show(const platform::NodeRef& ref, bool visible) {
    if (platform::Node* n = ref.Get())
        n->SetActive(visible);
}

void Write(const platform::NodeRef& ref, const std::string& text) {
    if (platform::Node* n = ref.Get())
        if (auto* t = n->GetComponent<platform::Text>())
            t->SetText(text);
}

// Text that does not start with a number, or is out of int's range, gives 0. Characters after the
// digits are ignored.
int ToInt(const std::string& text) {
    try {
        return std::stoi(text);
    } catch (const std::exception&) {
        return 0;
    }
}

} // namespace

// Null for an index out of range, before InitView, or for a slot whose node has no CellView, so
// callers must test the result.
CellView* CalendarLayoutView::Cell(int index) const {
    if (index < 0 || index >= static_cast<int>(cellView.size()))
        return nullptr;
    return cellView[static_cast<std::size_t>(index)];
}

void CalendarLayoutView::ShowMainPanel(bool isCalendar) {
    Show(calendarObj, isCalendar);
    Show(tournamentObj, !isCalendar);
}

void CalendarLayoutView::InitView() {
    cellView.clear();
    for (const platform::NodeRef& ref : cellObj) {
        platform::Node* n = ref.Get();
        CellView* cell = n ? n->GetComponent<CellView>() : nullptr;
        // Null is stored as well, so that positions here keep matching those in cellObj.
        cellView.push_back(cell);
        if (cell)
            cell->HideComponents();
    }
}

void CalendarLayoutView::HideAllCells() {
    for (int i = 0; i < kCells; ++i)
        CellObjSetActive(i, false);
}

// Works on cellObj rather than on the collected cells, so it does not depend on InitView.
void CalendarLayoutView::CellObjSetActive(int index, bool isActive) {
    if (index < 0 || index >= kCells)
        return;
    platform::Node* n = cellObj[static_cast<std::size_t>(index)].Get();
    if (!n)
        return;
    // Kept in place (the grid does not close up), but invisible and inert.
    if (auto* button = n->GetComponent<platform::Button>())
        button->SetInteractable(isActive);
    if (auto* image = n->GetComponent<platform::Image>()) {
        image->SetEnabled(isActive); // not drawn, whatever tint the button gives it
        image->SetHitTestable(isActive);
    }
    // Switches only the children named "Date"; the cell's other children are left as they are, and
    // CellViewHideComponents deals with its marks.
    for (std::size_t i = 0; i < n->ChildCount(); ++i)
        if (n->Child(i)->Name() == "Date")
            n->Child(i)->SetActive(isActive);
}

void CalendarLayoutView::CellViewHideComponents(int index) {
    if (CellView* c = Cell(index))
        c->HideComponents();
}
void CalendarLayoutView::CellViewSetDate(int index, int data) {
    if (CellView* c = Cell(index))
        c->SetDate(data);
}
// Sets the same tile image as CellViewShowDouble, so the later call decides the picture. For
// today's cell, CellViewShowDouble has to come second or its tile is replaced.
void CalendarLayoutView::CellViewSetActiveCell(int index, bool isActive) {
    if (CellView* c = Cell(index)) {
        c->SetActiveCell(isActive);
        // A playable day reads at a glance: its tile is the bright one.
        if (auto* image = c->GetNode().GetComponent<platform::Image>())
            image->SetSprite(isActive ? "images/ui/calendar_cell_playable"
                                      : "images/ui/calendar_cell_locked");
    }
}
void CalendarLayoutView::CellViewShowDouble(int index) {
    if (CellView* c = Cell(index)) {
        c->ShowDouble();
        if (auto* image = c->GetNode().GetComponent<platform::Image>())
            image->SetSprite("images/ui/calendar_cell_today");
    }
}
void CalendarLayoutView::CellViewShowGoldMedal(int index) {
    if (CellView* c = Cell(index))
        c->ShowGoldMedal();
}
void CalendarLayoutView::CellViewAnimateGoldMedal(int index) {
    if (CellView* c = Cell(index))
        c->AnimateGoldMedal();
}
void CalendarLayoutView::CellViewShowHalo(int index, bool visible) {
    if (CellView* c = Cell(index))
        c->ShowHalo(visible);
}
bool CalendarLayoutView::CellViewIsActiveCell(int index) {
    const CellView* c = Cell(index);
    return c && c->IsActiveCell();
}
// Gives -1 for a missing cell.
int CalendarLayoutView::CellViewGetDate(int index) {
    const CellView* c = Cell(index);
    return c ? c->dateNumb : -1;
}

void CalendarLayoutView::ShowMonthYear(const std::string& info) {
    Write(infoMonthYearText, info);
}

void CalendarLayoutView::ShowArrows(bool isPrev, bool isNext) {
    Show(arrowPrev, isPrev);
    Show(arrowNext, isNext);
}

// Takes its figures back out of progressText, so the text must keep the form "earn/total". "12/30"
// fills 0.4 of the bar, while "34/31" is cut to 1.
void CalendarLayoutView::ShowRankingPanel(const std::string& name, bool isMonthRanking,
                                          const std::string& medalSpr, const std::string& rankText,
                                          const std::string& progressText) {
    Write(rankUserName, name.empty() ? deviceName : name);
    Show(rankMonthPanelObj, isMonthRanking);
    Show(rankGlobalPanelObj, !isMonthRanking);
    if (platform::Node* n = rankMedalImage.Get())
        if (auto* image = n->GetComponent<platform::Image>())
            image->SetSprite(medalSpr);
    Write(rankNameText, rankText);
    Write(rankProgressText, progressText);
    const std::size_t slash = progressText.find('/');
    const int earn = ToInt(progressText.substr(0, slash));
    // Without this test, npos + 1 would wrap to 0 and the whole text would be read as the total. A
    // text with no slash gives total 0 and an empty bar.
    const int total = slash == std::string::npos ? 0 : ToInt(progressText.substr(slash + 1));
    for (const platform::NodeRef& last : rankLastPoint)
        Write(last, std::to_string(total));
    // Today's wins count double, so a month can earn more points than it has days: the bar
    // stays full then.
    fill_ = total > 0 ? std::clamp(static_cast<float>(earn) / static_cast<float>(total), 0.0f, 1.0f)
                      : 0.0f;
    for (const platform::NodeRef& ref : rankFills) {
        platform::Node* bar = ref.Get();
        if (!bar)
            continue;
        // An empty bar is switched off rather than drawn at zero width.
        bar->SetActive(fill_ > 0);
        bar->SetSizeDelta({rectWidthFill * fill_, bar->Rect().sizeDelta.y});
    }
}

void CalendarLayoutView::ShowRankNeed(bool isActive, const std::string& text) {
    Show(rankNeedObj, isActive);
    Write(rankNeedText, text);
}

// The two actions are moved into the panel's TournamentManager. With no panel or no manager they
// are dropped, and nothing is called later.
void CalendarLayoutView::InitTournamentManager(std::function<void()> onBack,
                                               std::function<void()> onPlay, bool hasMedal) {
    if (platform::Node* panel = tournamentObj.Get())
        if (auto* manager = panel->GetComponent<TournamentManager>())
            manager->Init(std::move(onBack), std::move(onPlay), hasMedal);
}

void CalendarLayoutView::InitTournamentRecord() {
    if (platform::Node* panel = tournamentObj.Get())
        if (auto* manager = panel->GetComponent<TournamentManager>())
            manager->InitRecord();
}

// Recomputes the marks on every fixed step, so a change in markFraction or in the bar's width
// shows without a separate call.
void CalendarLayoutView::FixedUpdate(double) {
    for (std::size_t i = 0; i < rectMedals.size(); ++i) {
        platform::Node* mark = rectMedals[i].Get();
        if (!mark)
            continue;
        // Every mark but the last is shifted 15 units to the right. With a start of 0, a width of
        // 200 and a fraction of 0.5, a mark lands at 115, or at 100 if it is the last.
        const float offset = i + 1 < rectMedals.size() ? 15.0f : 0.0f;
        // Without a markFraction function the built-in fractions apply, so kMarkFractions needs an
        // entry for each mark.
        const float f = markFraction ? std::clamp(markFraction(static_cast<int>(i)), 0.0f, 1.0f)
                                     : kMarkFractions[i];
        mark->SetAnchoredPosition({positionBeginMedal.x + rectWidthFill * f + offset, -40});
    }
}

// Fits the layout to its parent on every late update, so a resized window or a rotation is
// followed without an event. The tighter side decides: room for 0.9 of the width and 0.95 of the
// height gives 0.9 times kFill, unless kMaxScale is smaller.
void CalendarLayoutView::LateUpdate(double) {
    platform::Node& node = GetNode();
    const platform::Node* parent = node.Parent();
    // Also guards the divisions by designSize below.
    if (!parent || designSize.x <= 0 || designSize.y <= 0)
        return;
    const platform::Vec2 room = parent->Size();
    // As large as the room allows, with a small margin, and never blown up past kMaxScale;
    // never below the scale where a control of kFinger units is 48 dp high (the canvas's
    // own floor over its scale now): the layouts are made to fit the room there.
    float least = 0;
    for (const platform::Node* n = parent; n; n = n->Parent())
        if (const auto* canvas = n->GetComponent<platform::Canvas>()) {
            if (canvas->minScale > 0 && canvas->CurrentScale() > 0)
                least = canvas->minScale / canvas->CurrentScale();
            // Stops at the nearest canvas, even if it sets no floor; canvases further up are not
            // asked.
            break;
        }
    // The floor is applied last and so wins over the fit: in a very small room the layout keeps
    // its least scale and may be larger than the room.
    const float scale = std::max(
        least, std::min({kMaxScale, room.x / designSize.x * kFill, room.y / designSize.y * kFill}));
    // Skips the write when nothing has changed. Comparing x is enough as long as both axes are set
    // together, as here.
    if (node.LocalScale().x != scale)
        node.SetLocalScale({scale, scale});
}

} // namespace Calendar
