#pragma once
// A window that for now shows only its title and a close control (settings,
// statistics, pickers, manual pages, calendar, centre).

#include "platform/scene/Component.h"

namespace screens {
class PopUpManager;
}

namespace UserWindow {

/// The behaviour of a titled placeholder window: its close control closes it.
class TitledWindowScreen : public platform::ComponentOf<TitledWindowScreen> {
public:
    screens::PopUpManager* popUps = nullptr; ///< the manager that opened the window
    /// Closes this window (the close control's action).
    void OnClose();
};

} // namespace UserWindow
