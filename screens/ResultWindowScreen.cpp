#include "screens/ResultWindowScreen.h"

#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "screens/PopUpManager.h"
#include "screens/ResultButtonIniter.h"
#include "screens/ResultTextLineIniter.h"
#include "storage/GameSettings.h"

#include <algorithm>
#include <cctype>
#include <fmt/format.h>

namespace UserWindow {

namespace {

const screens::WindowContext* Context() {
    return screens::PopUpManager::instance ? &screens::PopUpManager::instance->context : nullptr;
}

std::string Upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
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
    const screens::WindowContext* ctx = Context();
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
    const storage::GameSettings& s = *Context()->settings;
    SetTextOf(root, "CalendarMonth",
              Upper(screens::MonthName(s.calendarGameMonth)) + " " +
                  std::to_string(s.calendarGameDay));
    SetTextOf(root, "CalendarDraw", std::string("Draw ") + (s.isOneCardSet ? "1" : "3"));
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
    if (isCalendar && Context() && Context()->settings)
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
    if (platform::Scene* scene = GetScene())
        ApplyOrientation(scene->ScreenSize().y >= scene->ScreenSize().x);
    const screens::WindowContext* ctx = Context();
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

void ResultWindowScreen::ApplyOrientation(bool portrait) {
    appliedPortrait_ = portrait ? 1 : 0;
    ShowNode(GetNode(), "ButtonsPortrait", portrait);
    ShowNode(GetNode(), "ButtonsLandscape", !portrait);
}

void ResultWindowScreen::Update(double) {
    if (appliedPortrait_ < 0)
        return;
    if (platform::Scene* scene = GetScene()) {
        const bool portrait = scene->ScreenSize().y >= scene->ScreenSize().x;
        if ((portrait ? 1 : 0) != appliedPortrait_)
            ApplyOrientation(portrait);
    }
}

} // namespace UserWindow
