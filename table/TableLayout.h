#pragma once
// Where the piles lie on an upright and on a lying screen: one card scale, the
// centres of the seven tableau bases, the four foundations, the stock and the
// waste (world pixels, y up), and the room below the tableau for its fans.

#include "platform/render/Renderer.h"
#include "platform/scene/Vec2.h"

#include <array>

namespace table {

/// The places of the table's piles on one screen.
struct TableLayout {
    float scale = 1;                             ///< card scale (card units to pixels)
    bool upright = true;                         ///< the screen is at least as tall as wide
    float ratio = 1;                             ///< long side over short side
    std::array<platform::Vec2, 7> tableau{};     ///< tableau base centres, left to right
    std::array<platform::Vec2, 4> foundations{}; ///< foundation centres (ids -101..-104)
    platform::Vec2 stock{};                      ///< stock centre
    platform::Vec2 waste{};                      ///< waste base centre (its fan runs right)
    float tableauFreeHeight = 0;                 ///< room below a tableau base's centre, card units
    platform::RectF clearSpot{}; ///< lying: the room under the foundations where no card lies
                                 ///< (pixels, y up, x and y its lower left); upright: empty
};

/// The layout for a screen of size pixels with a safe area (screen pixels, y down); the
/// left-handed layout puts the stock on the left. floor is the lowest height (pixels from the
/// screen's foot, y up) the piles may reach, the top of the HUD's bottom controls; below 0 a
/// band of the safe area's height is kept for them.
TableLayout ComputeTableLayout(platform::Vec2 screen, const platform::RectI& safeArea,
                               bool leftHanded, float floor = -1);

} // namespace table
