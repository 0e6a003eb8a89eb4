/*
 * Picks the reference size of the canvas on its own node. Start keeps the canvas's first size and
 * the screen's ratio; Update then acts only for a landscape-only canvas, comparing width and
 * height every frame and reusing that ratio.
 */
#include "table/orientation/ResolutionTablet.h"

#include "platform/Log.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/Node.h"
#include "platform/world/Scene.h"

#include <algorithm>

namespace table {

void ResolutionTablet::Use(platform::Vec2 size) {
    // Applying only on a difference lets Update call this every frame.
    if (canvasScaler && !(canvasScaler->referenceResolution == size)) {
        canvasScaler->referenceResolution = size;
        canvasScaler->Apply();
    }
}

void ResolutionTablet::Start() {
    canvasScaler = GetNode().GetComponent<platform::Canvas>();
    platform::Scene* scene = GetScene();
    if (!canvasScaler || !scene)
        return;
    orginResolution = canvasScaler->referenceResolution;
    const platform::Vec2 screen = scene->ScreenSize();
    // The floor of 1 keeps the division below defined for a screen without a size.
    const float l = std::max(screen.x, screen.y), s = std::max(1.0f, std::min(screen.x, screen.y));
    ratioResolution = l / s;
    platform::LogDebug("layout", "ratioResolution {}", ratioResolution);
    if (l >= kLongSide && !onlyLandscape)
        Use(resolution);
    // This comes second and so wins over the long-side choice: 2048 by 1536 gives 1.33 and ends
    // with resolutionTablet.
    if (ratioResolution <= kTabletRatio)
        Use(resolutionTablet);
}

void ResolutionTablet::Update(double) {
    platform::Scene* scene = GetScene();
    if (!onlyLandscape || !canvasScaler || !scene)
        return;
    const bool upright = scene->ScreenSize().y >= scene->ScreenSize().x;
    if (upright)
        Use(orginResolution);
    else
        Use(ratioResolution <= kTabletRatio ? resolutionTablet : resolution);
}

} // namespace table
