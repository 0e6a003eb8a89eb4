#pragma once
// The HUD's layout: the status strips, the bottom button panels, the
// auto-complete button, the choice panel and the no-hints notice placed inside
// the HUD's safe-area panel, again whenever the screen, the safe area or the
// player's hand changes. Every control is at least a finger wide and high.

#include "platform/render/Renderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Vec2.h"

#include <functional>

namespace game::hud {
class HUDController;
}

namespace platform {
class Node;
}

namespace table {
class AdjustRectTransformForSafeArea;
class SpaceHasBanner;
} // namespace table

namespace screens {

/// The advert banner's height in screen pixels, kept free under the HUD when adverts run.
inline constexpr float kBannerHeight = 140;

/// Gives a safe-area panel in screen pixels its banner room (kept once the banner can show).
table::SpaceHasBanner* AddBannerRoom(platform::Node& safePanel);

/// Lays the HUD out again whenever the screen, the safe area or the hand changes.
class HudLayout : public platform::ComponentOf<HudLayout> {
public:
    std::function<platform::RectI()> safeArea; ///< the device's safe area (screen px, y down)
    std::function<bool()> leftHanded;          ///< the left-handed layout is on
    std::function<float()> pixelsPerDp;        ///< the screen's density (none: 1)
    /// Lying, the room of the table where no card lies (screen pixels, y up; empty: none).
    std::function<platform::RectF()> clearSpot;
    game::hud::HUDController* hud = nullptr;   ///< the controller whose panels slide
    table::AdjustRectTransformForSafeArea* safePanel = nullptr; ///< the HUD's safe-area panel

    /// The rect the HUD's controls keep to on a screen of this size (screen pixels, y down).
    platform::RectI ControlsRect(platform::Vec2 screen) const;
    /// The rect the table's piles keep to: the controls' rect less the side margins, so the
    /// piles line up with the status strip and the buttons.
    platform::RectI TableRect(platform::Vec2 screen) const;
    /// The lowest height (screen pixels from the foot, y up) the table's piles may reach: the
    /// top of the handle over the bottom panel, or while the panel is away the top of the
    /// handle at the screen's foot (lying, of the status figures left there).
    float TableFloor(platform::Vec2 screen) const;
    /// The margin the controls keep from the rect's sides (screen pixels).
    static float Margin(platform::Vec2 screen);
    /// The least side of a control a finger must hit (screen pixels).
    float MinTouch() const;
    /// Lays the HUD out now for a screen of this size.
    void Layout(platform::Vec2 screen);

    void LateUpdate(double dt) override;

private:
    platform::Vec2 laidScreen_{};
    platform::RectI laidSafe_{};
    int laidHand_ = -1;
    platform::RectF laidSpot_{};
};

} // namespace screens
