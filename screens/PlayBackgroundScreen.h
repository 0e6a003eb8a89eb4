#pragma once
// The table background picker: the table's backgrounds as the upright table
// shows them; the table takes the choice when the settings window is left.

#include "screens/PickerScreen.h"

namespace screens {

/// Chooses the table background.
class PlayBackgroundScreen : public platform::ComponentOf<PlayBackgroundScreen, PickerScreen> {
public:
    const std::vector<std::string>& SpriteList() const override;
    int& Setting() const override;
    float AspectRatio() const override { return 540.0f / 1170.0f; }
};

} // namespace screens
