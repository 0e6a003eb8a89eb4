#pragma once
// The card face picker: the face styles; the table redraws its faces at once
// and the choice is kept across runs under a key of its own.

#include "screens/PickerScreen.h"

namespace screens {

/// Chooses the card face style.
class CardFaceScreen : public platform::ComponentOf<CardFaceScreen, PickerScreen> {
public:
    const std::vector<std::string>& SpriteList() const override;
    int& Setting() const override;
    float AspectRatio() const override { return 480.0f / 360.0f; }
    void Applied(int index) override;
};

} // namespace screens
