/*
 * Runs a message box over a fixed set of button slots. show assigns the caller's buttons to the
 * slots in order and keeps a copy of them, which OnBack searches for a cancelling one.
 */
#include "screens/DialogWindowsBase.h"

#include "platform/scene/Node.h"
#include "platform/ui/Text.h"
#include "screens/DialogButton.h"
#include "screens/DialogWindowScreen.h"
#include "screens/WindowStyle.h"

#include <stdexcept>

namespace HUD {

std::vector<DialogButton*> DialogWindowsBase::Slots() const {
    // Inactive slots are included, because show looks for them just after hiding them all.
    return GetNode().GetComponentsInChildren<DialogButton>(true);
}

void DialogWindowsBase::show(const std::string& message_text,
                             const std::vector<DialogButtonModel>& buttons) {
    // Clears slots left from a longer list: one button after three must not leave two old ones
    // visible.
    hide();
    if (message)
        message->SetText(message_text);
    const std::vector<DialogButton*> slots = Slots();
    if (buttons.size() > slots.size())
        throw std::length_error("Dialog window can't hold more then " +
                                std::to_string(slots.size()) + " buttons!");
    shown_ = buttons;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        DialogButton* b = slots[i];
        const auto& action = buttons[i].getAction();
        // A button without an action closes the box and gets a grey title; hiding twice changes
        // nothing.
        b->SetUp(
            buttons[i].getTitle(), true, action ? action : [this] { hide(); }, [this] { hide(); });
        if (b->title)
            b->title->SetColor(action ? screens::style::kTitle : screens::style::kGrey);
        b->SetActive(true);
    }
    GetNode().SetActive(true);
}

void DialogWindowsBase::hide() {
    GetNode().SetActive(false);
    for (DialogButton* b : Slots())
        b->SetActive(false);
}

bool DialogWindowsBase::isOpened() const {
    return GetNode().ActiveSelf();
}

void DialogWindowsBase::OnBack() {
    // Works on a copy and hides first, so an action may call show again: that replaces shown_, and
    // the new box stays open.
    const std::vector<DialogButtonModel> shown = shown_;
    hide();
    for (const DialogButtonModel& m : shown)
        if (UserWindow::DialogWindowScreen::IsCancelling(
                UserWindow::ResultButtonData(m.getTitle(), 0, {}))) {
            if (m.getAction())
                m.getAction()();
            return;
        }
}

} // namespace HUD
