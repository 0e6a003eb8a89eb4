/*
 * Turns the safe area's screen pixels into a shift in panel units, which the shifted panel's
 * placement adds to its origin.
 */
#include "table/orientation/ScreenSafeHelper.h"

#include "platform/Log.h"
#include "platform/world/Scene.h"

namespace table {

using platform::Vec2;

Vec2 ScreenSafeHelper::Shift(Vec2 screen, const platform::RectI& safe) const {
    // This divisor must stay positive, or the shift would flip its sign or divide by zero.
    float d = ratio - addDistanceAndroid;
    if (d <= 0)
        d = 1;
    const bool upright = screen.y >= screen.x;
    if (upright && tallScreen) {
        const float lost = static_cast<float>(safe.h) - screen.y;
        const float extra = lost == 0 ? 0 : valueAndroid;
        // Only the top cut-out pushes a top panel down.
        const float top = static_cast<float>(safe.y);
        // With safe.y 90 and d 1.5 the panel moves by -60, plus valueAndroid; a full-height safe
        // area gives no shift.
        return {0, (lost == 0 ? 0 : -top) / d + extra};
    }
    if (!upright && wideScreen) {
        const float lost = screen.x - static_cast<float>(safe.w);
        // The left inset sets the distance: a cut-out on the right alone leaves safe.x at 0, so
        // only valueAndroid remains.
        return {(lost == 0 ? 0 : static_cast<float>(safe.x)) / d + (lost == 0 ? 0 : valueAndroid),
                0};
    }
    return {0, 0};
}

void ScreenSafeHelper::BeforeFirstPlacement() {
    if (platform::Scene* scene = GetScene()) {
        const platform::RectI safe = safeArea ? safeArea() : platform::RectI{};
        platform::LogDebug("layout", "Width : {0} - Height: {1}", scene->ScreenSize().x,
                           scene->ScreenSize().y);
        platform::LogDebug("layout", "Safe Area Width : {0} - Height: {1}", safe.w, safe.h);
    }
}

} // namespace table
