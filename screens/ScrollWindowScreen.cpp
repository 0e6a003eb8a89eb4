#include "screens/ScrollWindowScreen.h"

#include "platform/scene/Node.h"
#include "screens/PopUpManager.h"
#include "screens/ResultButtonIniter.h"
#include "screens/ResultTextLineIniter.h"
#include "storage/GameSettings.h"

namespace UserWindow {

void ScrollWindowScreen::Init(const std::optional<ResultTextLineData>& title,
                              const std::vector<ResultTextLineData>& list, bool,
                              const std::vector<ResultButtonData>& buttons) {
    title_ = title;
    list_ = list;
    buttons_ = buttons;
    isTitle = title.has_value();
    const auto* pm = screens::PopUpManager::instance;
    isWin = pm && pm->context.settings && pm->context.settings->isGameWon;
}

void ScrollWindowScreen::Build() {
    platform::Node& root = GetNode();
    ShowNode(root, "WinLogo", isWin);
    const auto* pm = screens::PopUpManager::instance;
    if (pm && pm->context.settings) {
        const storage::GameSettings& s = *pm->context.settings;
        SetTextOf(root, "CalendarMonth",
                  std::string(screens::MonthName(s.calendarGameMonth)) + " " +
                      std::to_string(s.calendarGameDay));
    }
    if (platform::Node* slot = root.FindDescendant("TitleSlot")) {
        slot->SetActive(isTitle);
        if (title_)
            BuildLine(*slot, "TitleLine", *title_, 820);
    }
    if (platform::Node* listNode = root.FindDescendant("List"))
        for (std::size_t i = 0; i < list_.size(); ++i)
            BuildLine(*listNode, "Line" + std::to_string(i), list_[i], 820);
    if (platform::Node* row = root.FindDescendant("Buttons"))
        BuildButtons(*row, buttons_);
}

} // namespace UserWindow
