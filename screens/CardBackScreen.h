#pragma once
// The card back picker: the backs of the cards; the table takes the choice
// when the settings window is left.

#include "screens/PickerScreen.h"

namespace screens {

/// Chooses the card back.
class CardBackScreen : public platform::ComponentOf<CardBackScreen, PickerScreen> {
public:
    const std::vector<std::string>& SpriteList() const override;
    int& Setting() const override;
    float AspectRatio() const override { return 300.0f / 420.0f; }
};

} // namespace screens
