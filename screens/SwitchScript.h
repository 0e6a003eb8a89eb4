#pragma once
// The on/off switch of the settings: a track whose picture follows the state
// and a knob that slides from one end to the other.

#include "platform/scene/Component.h"
#include "platform/scene/NodeRef.h"

#include <string>

namespace platform {
class Image;
}

namespace screens {

/// One on/off switch.
class SwitchScript : public platform::ComponentOf<SwitchScript> {
public:
    /// Slide progress per second.
    static constexpr float SPEED = 5.0f;

    platform::Image* buttonBackImage = nullptr;  ///< the track
    platform::NodeRef switcherRT;                ///< the knob
    std::string backOnSprite;                    ///< the track when on
    std::string backOffSprite;                   ///< the track when off
    float switchOnPosition = 0;                  ///< the knob's x when on (off: its negative)
    float currentNormalizeAnimationPosition = 0; ///< 0 off .. 1 on
    bool isAnimate = false;                      ///< a slide is running
    bool isSwitchOn = false;                     ///< the state shown

    /// Shows a state at once.
    void Init(bool state);
    /// Slides to a state (nothing when it is shown already).
    void SwitchTo(bool state);

    void Update(double dt) override;
    void OnCloned(const platform::CloneMap& map) override;

private:
    void PlaceKnob();
};

} // namespace screens
