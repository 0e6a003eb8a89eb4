#include "table/orientation/SpaceIPX.h"

namespace table {

using platform::Vec2;

bool SpaceIPX::HasCutOut(Vec2 screen, const platform::RectI& safe) {
    // A device that reports no safe area at all has nothing cut out of its screen.
    if (safe.w <= 0 || safe.h <= 0)
        return false;
    return static_cast<float>(safe.w) < screen.x || static_cast<float>(safe.h) < screen.y;
}

Vec2 SpaceIPX::Shift(Vec2 screen, const platform::RectI&) const {
    if (!deviceIsIphoneX)
        return {0, 0};
    const bool upright = screen.y >= screen.x;
    if (!upright && wideScreen)
        return {distance, 0};
    if (upright && tallScreen)
        return {0, distance};
    return {0, 0};
}

} // namespace table
