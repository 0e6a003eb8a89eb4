#pragma once
// Moves a panel a fixed distance clear of a screen's cut-out: across when the
// screen lies, up or down (by the sign of the distance) when it stands. Only a
// screen with a cut-out moves it, half a second after the panel is made, and
// the origin-keeping placement of the shifted panel applies the shift once
// however often the screen turns.

#include "table/orientation/ShiftedPanel.h"

namespace table {

/// The fixed notch shift of one panel.
class SpaceIPX : public platform::ComponentOf<SpaceIPX, ShiftedPanel> {
public:
    float distance = 10;          ///< the shift (panel units)
    bool wideScreen = true;       ///< shift across when lying
    bool tallScreen = true;       ///< shift up or down when upright
    bool deviceIsIphoneX = false; ///< the screen has a cut-out (else the panel stays put)

    SpaceIPX() { waitTime = 0.5f; }

    /// True when the safe area of a screen of this size leaves part of it out.
    static bool HasCutOut(platform::Vec2 screen, const platform::RectI& safe);

    platform::Vec2 Shift(platform::Vec2 screen, const platform::RectI& safe) const override;
};

} // namespace table
