#pragma once
// The device's back key over the window stack: with a window open it closes
// the top one (running its cancelling action); on the bare table it leaves.

#include "platform/scene/Component.h"

#include <functional>
#include <vector>

namespace screens {

class PopUpManager;

/// The one back-key handler of the table screen.
class BackScreen : public platform::ComponentOf<BackScreen> {
public:
    /// The back-key handler of the running application (null when there is none).
    static BackScreen* instance;

    BackScreen();
    BackScreen(const BackScreen& other);
    ~BackScreen() override;

    std::vector<int> windows;       ///< one entry per window the back key was told about
    PopUpManager* popUps = nullptr; ///< the window stack it closes
    std::function<void()> leave;    ///< what back does on the bare table (QuitGame::Leave)
    /// Asked first: a panel over everything (the message box) takes the press (may be empty).
    std::function<bool()> panelFirst;

    /// Notes one more window.
    void AddWindow() { windows.push_back(1); }
    /// Forgets one window, when there is any.
    void RemoveWindow() {
        if (!windows.empty())
            windows.pop_back();
    }
    /// What one press of the back key does.
    void OnBackPressed();

    void Update(double dt) override;
};

} // namespace screens
