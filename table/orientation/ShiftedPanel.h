#pragma once
// A panel moved off its own place by a shift that depends on the screen: its
// unshifted place (the origin) is kept apart from the shift, so the shift is
// applied once however often the screen turns, and a re-lay by someone else
// for the new orientation becomes the new origin. The notch movers build on it.

#include "platform/render/Renderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Vec2.h"

#include <functional>

namespace table {

/// The origin-keeping placement of a shifted panel; the shift comes from the derived mover.
class ShiftedPanel : public platform::Component {
public:
    float waitTime = 0;                        ///< seconds before the first placement
    bool useUpdate = true;                     ///< place again every frame (follows rotations)
    platform::Vec2 originPosition{};           ///< the panel's place without the shift
    std::function<platform::RectI()> safeArea; ///< the safe area (screen pixels, y down)

    /// The shift for a screen of this size and safe area.
    virtual platform::Vec2 Shift(platform::Vec2 screen, const platform::RectI& safe) const = 0;
    /// Places the panel at its origin plus the shift.
    void Place();
    /// The panel has had its first placement.
    bool Placed() const { return placed_; }

    void Start() override;
    void Update(double dt) override;

protected:
    /// Runs once, just before the first placement (after the wait).
    virtual void BeforeFirstPlacement() {}
    /// The safe area now: the given one, else the whole screen.
    platform::RectI SafeNow(platform::Vec2 screen) const;

private:
    platform::Routine FirstPlacement();
    bool placed_ = false;
    bool vertical_ = false;
    platform::Vec2 applied_{}; ///< the anchored position we set last
    platform::Vec2 shift_{};   ///< the shift in it
};

} // namespace table
