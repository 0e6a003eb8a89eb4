/*
 * Runs an on/off switch whose knob slides between two ends. Init jumps straight to a state, while
 * SwitchTo just sets the target and lets Update move the knob frame by frame. Both paths place it
 * through PlaceKnob from the shared 0 to 1 progress.
 */
#include "screens/SwitchScript.h"

#include "platform/scene/CloneMap.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"

namespace screens {

void SwitchScript::PlaceKnob() {
    if (platform::Node* knob = switcherRT.Get()) {
        // Maps progress to x and keeps the knob's y: with switchOnPosition 40, progress 0 gives
        // -40, 0.75 gives 20 and 1 gives 40.
        const platform::Vec2 at = knob->Rect().anchoredPosition;
        knob->SetAnchoredPosition(
            {(2 * currentNormalizeAnimationPosition - 1) * switchOnPosition, at.y});
    }
}

void SwitchScript::Init(bool state) {
    isSwitchOn = state;
    isAnimate = false;
    if (buttonBackImage)
        buttonBackImage->SetSprite(state ? backOnSprite : backOffSprite);
    currentNormalizeAnimationPosition = state ? 1.0f : 0.0f;
    PlaceKnob();
}

void SwitchScript::SwitchTo(bool state) {
    if (state == isSwitchOn)
        return;
    // A slide turned back half-way shows the picture of where it now goes at once.
    if (isAnimate && buttonBackImage)
        buttonBackImage->SetSprite(state ? backOnSprite : backOffSprite);
    isSwitchOn = state;
    // Started from rest, the track keeps its old picture until the slide ends.
    isAnimate = true;
}

void SwitchScript::Update(double dt) {
    if (!isAnimate)
        return;
    // At 5 per second a full slide takes 0.2 seconds; overshoot is clamped at either end.
    const float step = SPEED * static_cast<float>(dt);
    if (isSwitchOn) {
        currentNormalizeAnimationPosition += step;
        if (currentNormalizeAnimationPosition >= 1) {
            currentNormalizeAnimationPosition = 1;
            isAnimate = false;
            if (buttonBackImage)
                buttonBackImage->SetSprite(backOnSprite);
        }
    } else {
        currentNormalizeAnimationPosition -= step;
        if (currentNormalizeAnimationPosition <= 0) {
            currentNormalizeAnimationPosition = 0;
            isAnimate = false;
            if (buttonBackImage)
                buttonBackImage->SetSprite(backOffSprite);
        }
    }
    PlaceKnob();
}

void SwitchScript::OnCloned(const platform::CloneMap& map) {
    switcherRT = map.Map(switcherRT);
    buttonBackImage = map.Map(buttonBackImage);
}

} // namespace screens
