#pragma once
// The message box: a text and up to a fixed number of buttons, shown and
// hidden in place over everything (not one of the stacked windows).

#include "platform/scene/Component.h"
#include "screens/DialogButtonModel.h"

#include <string>
#include <vector>

namespace platform {
class Text;
}

namespace HUD {

class DialogButton;

/// The message box's behaviour (its buttons are the DialogButtons below it, in order).
class DialogWindowsBase : public platform::ComponentOf<DialogWindowsBase> {
public:
    platform::Text* message = nullptr; ///< the message text

    /// Shows the message with one button per model; raises std::length_error "Dialog window
    /// can't hold more then N buttons!" when there are more models than button slots.
    void show(const std::string& message_text, const std::vector<DialogButtonModel>& buttons);
    /// Hides the box and its buttons.
    void hide();
    /// The box is showing.
    bool isOpened() const;
    /// The back key: the cancelling button's action ("Cancel", "Close", "Later" or "Back"),
    /// then the box hides.
    void OnBack();

private:
    std::vector<DialogButton*> Slots() const;
    std::vector<DialogButtonModel> shown_;
};

} // namespace HUD
