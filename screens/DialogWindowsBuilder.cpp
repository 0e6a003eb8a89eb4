/*
 * Shows messages through a single box that is made on first use and then refilled. Each preset
 * turns its arguments into a list of button models and hands it, with the message, to show on the
 * box that Made returns. Made and Box share box_, so a second message reuses the same box and does
 * not stack another.
 */
#include "screens/DialogWindowsBuilder.h"

#include "platform/scene/Node.h"
#include "platform/scene/ScreenTemplates.h"
#include "screens/DialogWindowsBase.h"

namespace HUD {

DialogWindowsBuilder::DialogWindowsBuilder(platform::ScreenTemplates& templates,
                                           platform::Node& parent)
    : templates_(templates), parent_(parent) {}

// The component is looked up through box_ on each call and no pointer to it is kept; null tells
// Made to build a box.
DialogWindowsBase* DialogWindowsBuilder::Box() const {
    platform::Node* n = box_.Get();
    return n ? n->GetComponent<DialogWindowsBase>() : nullptr;
}

bool DialogWindowsBuilder::IsOpened() const {
    DialogWindowsBase* box = Box();
    return box && box->isOpened();
}

// The template's top node must carry a DialogWindowsBase, since the new component is dereferenced
// unchecked. box_ is set before returning so that the next call finds this box.
DialogWindowsBase& DialogWindowsBuilder::Made() {
    if (DialogWindowsBase* box = Box())
        return *box;
    platform::Node* n = templates_.Instantiate(TemplateName, parent_);
    n->SetName(TemplateName);
    box_ = n->Ref();
    return *n->GetComponent<DialogWindowsBase>();
}

void DialogWindowsBuilder::ShowSimpleMessage(const std::string& message) {
    Made().show(message, {});
}

void DialogWindowsBuilder::ShowSimpleOkMessage(const std::string& message) {
    Made().show(message, {DialogButtonModel().setTitle("OK")});
}

void DialogWindowsBuilder::ShowTwoButtonsWindow(const std::string& message,
                                                const std::string& btn1_name,
                                                std::function<void()> btn1_action,
                                                const std::string& btn2_name,
                                                std::function<void()> btn2_action) {
    Made().show(message,
                {DialogButtonModel().setTitle(btn1_name).setAction(std::move(btn1_action)),
                 DialogButtonModel().setTitle(btn2_name).setAction(std::move(btn2_action))});
}

// The fixed caption "Cancel" is one of those the back key looks for, so rewording it also affects
// OnBack.
void DialogWindowsBuilder::ShowOkCancelMessage(const std::string& message,
                                               std::function<void()> on_ok_action,
                                               std::function<void()> on_cancel_action) {
    ShowTwoButtonsWindow(message, "OK", std::move(on_ok_action), "Cancel",
                         std::move(on_cancel_action));
}

void DialogWindowsBuilder::ShowLaterMessage(const std::string& message,
                                            std::function<void()> on_ok_action,
                                            std::function<void()> on_cancel_action,
                                            std::function<void()> on_later_action) {
    // Three models need three button slots in the template; with fewer, show raises
    // std::length_error.
    Made().show(message,
                {DialogButtonModel().setTitle("OK").setAction(std::move(on_ok_action)),
                 DialogButtonModel().setTitle("Cancel").setAction(std::move(on_cancel_action)),
                 DialogButtonModel().setTitle("Later").setAction(std::move(on_later_action))});
}

} // namespace HUD
