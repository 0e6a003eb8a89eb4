/*
 * Sizes a node in reference units, then scales it back to its parent's pixels. Apply takes the
 * parent's size, gets the factor from ScaleFor and overwrites the node's rect, rotation and scale.
 */
#include "platform/scene/Canvas.h"

#include "platform/scene/Node.h"

#include <cmath>

namespace platform {

float Canvas::ScaleFor(Vec2 screen) const {
    if (scaleMode == ScaleMode::ConstantPixelSize)
        return scaleFactor > 0 ? scaleFactor : 1.0f;
    // log2 needs positive ratios; an empty size gives 1, whatever minScale says.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0)
        return 1.0f;
    // Blend in log space, so a match of 0.5 is the geometric mean of both scales.
    const float logW = std::log2(screen.x / referenceResolution.x);
    const float logH = std::log2(screen.y / referenceResolution.y);
    const float m = matchWidthOrHeight < 0 ? 0 : (matchWidthOrHeight > 1 ? 1 : matchWidthOrHeight);
    // A screen twice the reference width but of equal height, at match 0.5, gives 2^0.5, about
    // 1.41.
    const float scale = std::exp2(logW + (logH - logW) * m);
    return scale < minScale ? minScale : scale;
}

void Canvas::Apply() {
    Node& node = GetNode();
    const Vec2 screen = node.Parent() ? node.Parent()->Size() : node.Size();
    current_ = ScaleFor(screen);
    RectTransform rect;
    rect.anchorMin = rect.anchorMax = rect.pivot = {0.5f, 0.5f};
    rect.anchoredPosition = {};
    // At scale 2, a 1080 pixel width becomes 540 units.
    rect.sizeDelta = screen / current_;
    if (!(node.Rect() == rect))
        node.SetRect(rect);
    node.SetLocalRotation(0);
    node.SetLocalScale({current_, current_});
}

} // namespace platform
