/*
 * Keeps the wish for banner room and hands it, with the heights, to the safe-area insets on the
 * same node. While room is kept, Update watches for a turn and hands it over again.
 */
#include "table/orientation/SpaceHasBanner.h"

#include "platform/Log.h"
#include "platform/scene/Node.h"
#include "platform/world/Scene.h"
#include "table/orientation/AdjustRectTransformForSafeArea.h"

namespace table {

// Applies even when the flag is unchanged, so edited distances still get through; the answer
// concerns the flag alone.
bool SpaceHasBanner::SpaceUI(bool room) {
    const bool changed = room != room_;
    room_ = room;
    Apply();
    return changed;
}

void SpaceHasBanner::Apply() {
    auto* insets = GetNode().GetComponent<AdjustRectTransformForSafeArea>();
    if (!insets) {
        if (!warned_)
            platform::LogWarning("layout", "banner room asked of {} without safe-area insets",
                                 GetNode().Name());
        warned_ = true;
        return;
    }
    insets->adjustForBannerAd = room_;
    // Each height includes the gap: by default 1 + 30 gives 31.
    insets->bannerHeightMobile = distance + addDistanceAndroid;
    insets->bannerHeightLarge2 = distance + addDistanceRationLarge2;
    insets->bannerHeightTable = distance + addDistanceTabletIOS;
    insets->Remeasure();
    // Recording the orientation here stops Update from applying again until the next turn.
    if (platform::Scene* scene = GetScene())
        isVertical = scene->ScreenSize().y >= scene->ScreenSize().x;
}

void SpaceHasBanner::Update(double) {
    platform::Scene* scene = GetScene();
    if (!room_ || !scene)
        return;
    if ((scene->ScreenSize().y >= scene->ScreenSize().x) != isVertical)
        Apply();
}

} // namespace table
