/*
 * Fills the named nodes of a window with a title, a day, list lines and buttons, and places them
 * for an upright or a lying screen. Init only keeps copies of the content; Build puts them into
 * the nodes and then starts following the screen's turns, and a reported turn runs
 * ApplyOrientation again. popUps has to be set before Init, because the won flag is read through
 * it. A later change of one line goes through SetLine, which updates the kept list as well as the
 * built line.
 */
#include "screens/ScrollWindowScreen.h"

#include "platform/scene/Node.h"
#include "platform/ui/Text.h"
#include "platform/world/Scene.h"
#include "screens/PopUpManager.h"
#include "screens/ResultButtonIniter.h"
#include "screens/ResultTextLineIniter.h"
#include "storage/GameSettings.h"

#include <algorithm>
#include <cctype>

namespace UserWindow {

namespace {

constexpr float kLineHeight = 70;    // one built line
constexpr float kLineSpacing = 6;    // between lines
constexpr float kListMargin = 20;    // above and below the lines
constexpr float kButtonSpacing = 24; // between the buttons of the row

} // namespace

void ScrollWindowScreen::Init(const std::optional<ResultTextLineData>& title,
                              const std::vector<ResultTextLineData>& list, bool,
                              const std::vector<ResultButtonData>& buttons) {
    title_ = title;
    list_ = list;
    buttons_ = buttons;
    isTitle = title.has_value();
    const screens::PopUpManager* pm = popUps;
    // Without a manager or its settings the game counts as not won.
    isWin = pm && pm->context.settings && pm->context.settings->isGameWon;
}

void ScrollWindowScreen::Build() {
    platform::Node& root = GetNode();
    ShowNode(root, "WinLogo", isWin);
    const screens::PopUpManager* pm = popUps;
    if (pm && pm->context.settings) {
        const storage::GameSettings& s = *pm->context.settings;
        // The month's name in capitals, a space and the day number. Both layouts get the same text
        // here, so a turn has no text to set.
        const std::string day = screens::Upper(screens::MonthName(s.calendarGameMonth)) + " " +
                                std::to_string(s.calendarGameDay);
        SetTextOf(root, "CalendarMonth", day);
        SetTextOf(root, "CalendarMonthLandscape", day);
    }
    if (platform::Node* slot = root.FindDescendant("TitleSlot")) {
        slot->SetActive(isTitle);
        if (title_)
            BuildLine(*slot, "TitleLine", *title_, 720);
    }
    if (title_) {
        // Lying, the title's figure and its cup stand in the row under the title strip.
        if (platform::Node* figure = root.FindDescendant("TitleLandscape"))
            if (auto* text = figure->GetComponent<platform::Text>()) {
                text->SetText(title_->Text2());
                const Rgba c = title_->ColorText2();
                text->SetColor({c.r, c.g, c.b, c.a});
            }
        ShowNode(root, "CupLandscape", title_->IsImageMark());
    }
    if (platform::Node* listNode = root.FindDescendant("List"))
        for (std::size_t i = 0; i < list_.size(); ++i)
            BuildLine(*listNode, "Line" + std::to_string(i), list_[i], 680);
    if (platform::Node* row = root.FindDescendant("Buttons")) {
        BuildButtons(*row, buttons_);
        // The buttons share the narrower row; their captions shrink to fit.
        const std::size_t n = row->ChildCount();
        // The width left after the gaps, split evenly: a row 648 wide with three buttons gives
        // (648 - 2 * 24) / 3 = 200 each. The test for zero keeps n - 1 from wrapping round, as n
        // is unsigned, and avoids a division by zero.
        const float room =
            n > 0 ? (row->Rect().sizeDelta.x - kButtonSpacing * static_cast<float>(n - 1)) /
                        static_cast<float>(n)
                  : 0.0f;
        for (std::size_t i = 0; i < n; ++i) {
            platform::Node* b = row->Child(i);
            // The scale goes back to one so that the width set next is the width shown. A button
            // wider than its share shrinks to it; a narrower one keeps its own width.
            b->SetLocalScale({1, 1});
            b->SetSizeDelta({std::min(b->Rect().sizeDelta.x, room), b->Rect().sizeDelta.y});
        }
    }
    // Comes last, so that the first layout finds the lines and buttons already in place.
    FollowOrientation();
}

void ScrollWindowScreen::SetLine(std::size_t index, const ResultTextLineData& data) {
    // An index past the end is ignored: the list never grows after Init.
    if (index >= list_.size())
        return;
    list_[index] = data;
    platform::Node* listNode = GetNode().FindDescendant("List");
    // Found by the name Build gave it. Before the build there is no such node, and the data stored
    // above is what Build will show.
    platform::Node* line = listNode ? listNode->FindDescendant("Line" + std::to_string(index)) : nullptr;
    if (auto* initer = line ? line->GetComponent<ResultTextLineIniter>() : nullptr) {
        initer->Init(data);
        initer->Show();
    }
}

void ScrollWindowScreen::FollowOrientation() {
    // The value Follow returns lays the window out at once; the callback does the same for later
    // turns.
    ApplyOrientation(
        turns_.Follow(GetScene(), [this](bool isVertical) { ApplyOrientation(isVertical); }));
}

void ScrollWindowScreen::OnDestroy() {
    // The callback holds a bare this, so it must not outlive the component.
    turns_.Stop();
}

void ScrollWindowScreen::ApplyOrientation(bool portrait) {
    appliedPortrait_ = portrait ? 1 : 0;
    platform::Node& root = GetNode();
    if (platform::Node* panel = root.FindChild("Panel")) {
        panel->SetSizeDelta({WIDTH, panel->Rect().sizeDelta.y});
        panel->SetAnchoredPosition({0, portrait ? PORTRAIT_Y : LANDSCAPE_Y});
    }
    ShowNode(root, "PortraitCentral", portrait);
    ShowNode(root, "LandscapeRegion", !portrait);
    // After a win the title slot is hidden while lying. Without a win it keeps the state Build
    // gave it.
    if (isWin)
        ShowNode(root, "TitleSlot", portrait && isTitle);
    if (platform::Node* area = root.FindDescendant("ListArea")) {
        // The records take the room they need, never less than the area's least height.
        const float n = static_cast<float>(list_.size());
        // Four lines need 4 * 70 + 3 * 6 + 2 * 20 = 338. Lying, the least height of 350 wins;
        // upright, where the least is 0, the area is 338 high.
        const float needed =
            n > 0 ? n * kLineHeight + (n - 1) * kLineSpacing + 2 * kListMargin : 0.0f;
        const float least = portrait ? PORTRAIT_LIST_HEIGHT : LANDSCAPE_LIST_HEIGHT;
        area->SetSizeDelta({area->Rect().sizeDelta.x, std::max(needed, least)});
        area->SetAnchoredPosition({0, portrait ? -600.0f : -290.0f});
        // The list is the needed height without its margins, 298 for four lines. An empty list
        // would give -40, so it is held at zero.
        if (platform::Node* list = area->FindChild("List"))
            list->SetSizeDelta(
                {list->Rect().sizeDelta.x, std::max(needed - 2 * kListMargin, 0.0f)});
    }
}

} // namespace UserWindow
