#pragma once
// The win window: it forgets the saved game, bursts its particles and, four
// seconds later, closes itself (only itself, and only while it is still open).

#include "platform/scene/Component.h"

namespace screens {
class PopUpManager;
}

namespace UserWindow {

/// The behaviour of the win window.
class WinWindowsScreen : public platform::ComponentOf<WinWindowsScreen> {
public:
    screens::PopUpManager* popUps = nullptr;  ///< the manager that opened the window
    static constexpr double CLOSE_TIME = 4.0; ///< seconds the window stays

    void Start() override;

private:
    platform::Routine CloseLater();
};

} // namespace UserWindow
