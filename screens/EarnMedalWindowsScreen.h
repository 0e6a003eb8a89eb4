#pragma once
// The medal announcement: the new medal's picture, its message and the caller's buttons.

#include "game/UserWindow.h"
#include "platform/scene/Component.h"

#include <string>
#include <vector>

namespace UserWindow {

/// The content of a medal announcement (nodes "Medal", "Info", "Buttons").
class EarnMedalWindowsScreen : public platform::ComponentOf<EarnMedalWindowsScreen> {
public:
    /// Keeps the buttons and writes the message and the medal picture at once.
    void Init(const std::string& medalSprite, const std::string& infoText,
              const std::vector<ResultButtonData>& buttons);
    /// Makes the buttons.
    void Build();

private:
    std::vector<ResultButtonData> buttons_;
};

} // namespace UserWindow
