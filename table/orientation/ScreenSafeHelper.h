#pragma once
// Keeps a panel clear of the notch: upright on a tall screen it moves down by
// the height the safe area loses, lying on a wide screen it moves across by the
// width it loses (the origin-keeping placement is the shifted panel's).

#include "table/orientation/ShiftedPanel.h"

namespace table {

/// The notch clearance of one panel, measured from the safe area.
class ScreenSafeHelper : public platform::ComponentOf<ScreenSafeHelper, ShiftedPanel> {
public:
    bool tallScreen = true;       ///< clear the notch when upright
    bool wideScreen = true;       ///< clear the notch when lying
    float ratio = 1;              ///< screen pixels per panel unit
    float addDistanceAndroid = 0; ///< taken off ratio (1 when the result is not positive)
    float valueAndroid = 0;       ///< extra shift in panel units

    platform::Vec2 Shift(platform::Vec2 screen, const platform::RectI& safe) const override;

protected:
    void BeforeFirstPlacement() override;
};

} // namespace table
