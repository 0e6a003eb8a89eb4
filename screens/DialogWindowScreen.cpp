/*
 * Keeps a dialog's texts and buttons from Init, writes them into its nodes in Build and finds the
 * button that backs out.
 */
#include "screens/DialogWindowScreen.h"

#include "platform/scene/Node.h"
#include "screens/ResultButtonIniter.h"
#include "screens/ResultTextLineIniter.h"

namespace UserWindow {

void DialogWindowScreen::Init(const std::string& head, const std::string& info,
                              const std::vector<ResultButtonData>& buttons) {
    head_ = head;
    info_ = info;
    buttons_ = buttons;
}

void DialogWindowScreen::Build() {
    SetTextOf(GetNode(), "Head", head_);
    SetTextOf(GetNode(), "Info", info_);
    if (platform::Node* row = GetNode().FindDescendant("Buttons"))
        BuildButtons(*row, buttons_);
}

// The whole caption must match, including case: "Close" cancels, "close" does not.
bool DialogWindowScreen::IsCancelling(const ResultButtonData& button) {
    for (const char* caption : {"Cancel", "Close", "Later", "Back"})
        if (button.Name() == caption)
            return true;
    return false;
}

std::function<void()> DialogWindowScreen::CancelAction() const {
    // The first cancelling button wins. Without a callback it yields a do-nothing function, since
    // an empty result means no button cancels.
    for (const ResultButtonData& b : buttons_)
        if (IsCancelling(b))
            return b.Callback() ? b.Callback() : [] {};
    return {};
}

} // namespace UserWindow
