#pragma once
// The one maker of message boxes: the box is made from its template
// ("DialogWindow") the first time one is asked for, then reused; five presets.

#include "screens/DialogButtonModel.h"

#include "platform/scene/NodeRef.h"

#include <functional>
#include <string>

namespace platform {
class Node;
class ScreenTemplates;
} // namespace platform

namespace HUD {

class DialogWindowsBase;

/// The message boxes of the table screen.
class DialogWindowsBuilder {
public:
    /// The template the box is made from.
    static constexpr const char* TemplateName = "DialogWindow";

    /// A builder that places its box in parent, made from templates.
    DialogWindowsBuilder(platform::ScreenTemplates& templates, platform::Node& parent);

    /// The message alone.
    void ShowSimpleMessage(const std::string& message);
    /// The message with an "OK" that hides the box.
    void ShowSimpleOkMessage(const std::string& message);
    /// The message with two buttons of the given captions and actions.
    void ShowTwoButtonsWindow(const std::string& message, const std::string& btn1_name,
                              std::function<void()> btn1_action, const std::string& btn2_name,
                              std::function<void()> btn2_action);
    /// The message with "OK" and "Cancel".
    void ShowOkCancelMessage(const std::string& message, std::function<void()> on_ok_action,
                             std::function<void()> on_cancel_action);
    /// The message with "OK", "Cancel" and "Later".
    void ShowLaterMessage(const std::string& message, std::function<void()> on_ok_action,
                          std::function<void()> on_cancel_action,
                          std::function<void()> on_later_action);

    /// The box once made (null before the first message).
    DialogWindowsBase* Box() const;
    /// The box is showing.
    bool IsOpened() const;

private:
    DialogWindowsBase& Made();

    platform::ScreenTemplates& templates_;
    platform::Node& parent_;
    platform::NodeRef box_;
};

} // namespace HUD
