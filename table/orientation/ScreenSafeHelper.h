#pragma once
// Keeps a panel clear of the notch: upright on a tall screen it moves down by
// the height the safe area loses, lying on a wide screen it moves across by the
// width it loses. The panel's unshifted place is kept apart from the shift, so
// the shift is applied once however often the screen turns.

#include "platform/render/Renderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Vec2.h"

#include <functional>

namespace table {

/// The notch clearance of one panel.
class ScreenSafeHelper : public platform::ComponentOf<ScreenSafeHelper> {
public:
    bool tallScreen = true;          ///< clear the notch when upright
    bool wideScreen = true;          ///< clear the notch when lying
    float ratio = 1;                 ///< screen pixels per panel unit
    float addDistanceAndroid = 0;    ///< taken off ratio (1 when the result is not positive)
    float valueAndroid = 0;          ///< extra shift in panel units
    float waitTime = 0;              ///< seconds before the first placement
    bool useUpdate = true;           ///< place again every frame (follows rotations)
    platform::Vec2 originPosition{}; ///< the panel's place without the shift
    std::function<platform::RectI()> safeArea; ///< the safe area (screen pixels, y down)

    /// The shift for a screen of this size and safe area.
    platform::Vec2 Shift(platform::Vec2 screen, const platform::RectI& safe) const;
    /// Places the panel at its origin plus the shift.
    void Place();

    void Start() override;
    void Update(double dt) override;

private:
    platform::Routine FirstPlacement();
    bool placed_ = false;
    bool vertical_ = false;
    platform::Vec2 applied_{}; ///< the anchored position we set last
    platform::Vec2 shift_{};   ///< the shift in it
};

} // namespace table
