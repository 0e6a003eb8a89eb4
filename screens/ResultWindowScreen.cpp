#include "screens/ResultWindowScreen.h"

#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "platform/world/Scene.h"
#include "screens/PopUpManager.h"
#include "screens/ResultButtonIniter.h"
#include "screens/ResultTextLineIniter.h"
#include "storage/GameSettings.h"

#include <algorithm>
#include <cctype>
#include <fmt/format.h>

namespace UserWindow {

namespace {

const screens::WindowContext* Context(const screens::PopUpManager* popUps) {
    return popUps ? &popUps->context : nullptr;
}

} // namespace

void ResultWindowScreen::Init(const std::optional<ResultTextLineData>& title,
                              const std::vector<ResultTextLineData>& list, bool isAwarded,
                              const std::vector<ResultButtonData>& buttons) {
    title_ = title;
    list_ = list;
    isAwarded_ = isAwarded;
    buttons_ = buttons;
    isTitle = title.has_value();
    isList = !list.empty();
    const screens::WindowContext* ctx = Context(popUps);
    const storage::GameSettings* s = ctx ? ctx->settings : nullptr;
    isWin = s && s->isGameWon;
    isCalendar = s && s->isCalendarGame;
}

void ResultWindowScreen::StartBuild() {
    StartRoutine(BuildSteps());
}

void ResultWindowScreen::BuildCalendarPanel() {
    platform::Node& root = GetNode();
    ShowNode(root, "CalendarPanel", true);
    const storage::GameSettings& s = *Context(popUps)->settings;
    SetTextOf(root, "CalendarMonth",
              screens::Upper(screens::MonthName(s.calendarGameMonth)) + " " +
                  std::to_string(s.calendarGameDay));
    // The draw mode the daily game was played with, not the player's setting for the next deal.
    SetTextOf(root, "CalendarDraw", std::string("Draw ") + (s.calendarIsOneCardSet ? "1" : "3"));
    ShowNode(root, "CalendarLose", !isWin);
    ShowNode(root, "CalendarWin", isWin);
    if (isWin)
        SetTextOf(root, "CalendarPoints",
                  fmt::format("You earned {0} point", s.calendarTryEarnPoints));
}

platform::Routine ResultWindowScreen::BuildSteps() {
    platform::Node& root = GetNode();
    ShowNode(root, "WinLogo", isWin);
    ShowNode(root, "LoseLogo", !isWin);
    ShowNode(root, "AwardLeaf", isAwarded_);
    ShowNode(root, "CalendarPanel", false);
    if (isCalendar && Context(popUps) && Context(popUps)->settings)
        BuildCalendarPanel();
    if (platform::Node* slot = root.FindDescendant("TitleSlot")) {
        slot->SetActive(isTitle);
        if (title_)
            BuildLine(*slot, "TitleLine", *title_, 820);
    }
    if (platform::Node* listNode = root.FindDescendant("List"))
        for (std::size_t i = 0; i < list_.size(); ++i)
            BuildLine(*listNode, "Line" + std::to_string(i), list_[i], 820);
    if (platform::Node* row = root.FindDescendant("ButtonsPortrait"))
        BuildButtons(*row, buttons_);
    if (platform::Node* row = root.FindDescendant("ButtonsLandscape"))
        BuildButtons(*row, buttons_);
    FollowOrientation();
    const screens::WindowContext* ctx = Context(popUps);
    const bool best = ctx && ctx->isBestTime && ctx->isBestTime();
    platform::Node* effect = root.FindDescendant("HighScore");
    if (best && isWin) {
        if (effect) {
            co_await platform::WaitSeconds(HIGH_SCORE_WAIT);
            effect->SetActive(true);
        }
    }
    if (ctx && ctx->savePreferences)
        ctx->savePreferences();
}

void ResultWindowScreen::FollowOrientation() {
    ApplyOrientation(
        turns_.Follow(GetScene(), [this](bool isVertical) { ApplyOrientation(isVertical); }));
}

void ResultWindowScreen::OnDestroy() {
    turns_.Stop();
}

void ResultWindowScreen::ApplyOrientation(bool portrait) {
    appliedPortrait_ = portrait ? 1 : 0;
    platform::Node& root = GetNode();
    ShowNode(root, "ButtonsPortrait", portrait);
    ShowNode(root, "ButtonsLandscape", !portrait);
    // Upright: one column under the logos. Lying: the logos and the day on the left, the
    // lines in the middle, the buttons in a column on the right.
    const auto place = [&root](const char* name, platform::Vec2 position) {
        if (platform::Node* n = root.FindDescendant(name))
            n->SetAnchoredPosition(position);
    };
    const auto width = [&root](const char* name, float w) {
        if (platform::Node* n = root.FindDescendant(name))
            n->SetSizeDelta({w, n->Rect().sizeDelta.y});
    };
    const float panelWidth = portrait ? PORTRAIT_PANEL_WIDTH : LANDSCAPE_PANEL_WIDTH;
    width("Panel", panelWidth);
    width("BottomPanel", panelWidth);
    width("TitleStrip", panelWidth - 80);
    const platform::Vec2 logo = portrait ? platform::Vec2{0, -300} : platform::Vec2{-605, -400};
    for (const char* name : {"WinLogo", "LoseLogo", "AwardLeaf"})
        place(name, logo);
    place("CalendarPanel", portrait ? platform::Vec2{0, -500} : platform::Vec2{-605, -690});
    if (platform::Node* cal = root.FindDescendant("CalendarPanel"))
        cal->SetLocalScale(portrait ? platform::Vec2{1, 1} : platform::Vec2{0.65f, 0.65f});
    place("HighScore", portrait ? platform::Vec2{300, -240} : platform::Vec2{-375, -330});
    const float x = portrait ? 0.0f : 100.0f;
    place("ListBack", {x, portrait ? -520.0f : -300.0f});
    if (platform::Node* back = root.FindDescendant("ListBack"))
        back->SetSizeDelta({880, portrait ? 600.0f : 560.0f});
    place("TitleSlot", {x, portrait ? -270.0f : -60.0f});
    place("List", {x, portrait ? -310.0f : -100.0f});
    place("ButtonsLandscape", {700, 0});
    if (minHeight_)
        StopRoutine(minHeight_);
    minHeight_ = StartRoutine(SetMinHeightLater(portrait));
}

platform::Routine ResultWindowScreen::SetMinHeightLater(bool portrait) {
    co_await platform::WaitSeconds(MIN_HEIGHT_WAIT);
    const float height = portrait ? PORTRAIT_MIN_HEIGHT : LANDSCAPE_MIN_HEIGHT;
    platform::Node& root = GetNode();
    if (platform::Node* bottom = root.FindDescendant("BottomPanel")) {
        bottom->SetSizeDelta({bottom->Rect().sizeDelta.x, height});
        // The panel holds the logos above the bottom panel.
        if (platform::Node* panel = bottom->Parent())
            panel->SetSizeDelta({panel->Rect().sizeDelta.x, HEAD_HEIGHT + height});
    }
}

} // namespace UserWindow
