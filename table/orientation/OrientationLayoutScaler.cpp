/*
 * Sizes both variants once at start from the short side over the long side, so the result is the
 * same whichever way the screen is turned.
 */
#include "table/orientation/OrientationLayoutScaler.h"

#include "platform/scene/Node.h"
#include "platform/world/Scene.h"

#include <algorithm>

namespace table {

void OrientationLayoutScaler::Scale(float screenWidth, float screenHeight) {
    width = screenWidth;
    height = screenHeight;
    const float longSide = std::max(width, height);
    if (longSide <= 0)
        return;
    const float a = std::min(width, height) / longSide;
    if (a <= 0)
        return;
    // At 1080 by 2160 the ratio is 0.5, and a rect 900 wide is placed at y 900.
    if (platform::Node* p = port.Get())
        p->SetAnchoredPosition({0, p->Size().x / a * 0.5f});
    if (platform::Node* l = land.Get()) {
        const float h = l->Size().y;
        l->SetSize({h / a, h});
    }
}

void OrientationLayoutScaler::Start() {
    if (platform::Scene* scene = GetScene())
        Scale(scene->ScreenSize().x, scene->ScreenSize().y);
}

} // namespace table
