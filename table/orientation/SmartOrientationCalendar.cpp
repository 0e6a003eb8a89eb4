/*
 * Shows at most one of three layouts, chosen by the upright flag and, when lying, by the screen's
 * long side over its short side.
 */
#include "table/orientation/SmartOrientationCalendar.h"

#include "platform/Log.h"
#include "platform/scene/Node.h"
#include "platform/world/Scene.h"

#include <algorithm>

namespace table {

void SmartOrientationCalendar::OnVerticalChanged(bool vert) {
    platform::Node* portrait = portraitLayout.Get();
    platform::Node* land = landscapeLayout.Get();
    platform::Node* pad = landscapeLayoutiPad.Get();
    if (portrait)
        portrait->SetActive(vert);
    // Both lying layouts are hidden first, so the one from an earlier call cannot stay on.
    if (land)
        land->SetActive(false);
    if (pad)
        pad->SetActive(false);
    if (vert)
        return;
    const platform::Vec2 screen = GetScene() ? GetScene()->ScreenSize() : platform::Vec2{1, 1};
    const float aspect =
        std::max(screen.x, screen.y) / std::max(1.0f, std::min(screen.x, screen.y));
    platform::LogInfo("layout", "Calendar aspect = {}", aspect);
    // 1920 by 1080 gives 1.78 and takes land; 2048 by 1536 gives 1.33 and takes pad.
    platform::Node* shown = aspect >= kTabletAspect ? land : pad;
    if (shown)
        shown->SetActive(true);
}

void SmartOrientationCalendar::Start() {
    // The base call subscribes and applies the layout, so it must precede the banner refresh.
    OrientationFollower::Start();
    if (refreshBanner)
        refreshBanner();
}

} // namespace table
