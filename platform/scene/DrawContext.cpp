#include "platform/scene/DrawContext.h"

#include <algorithm>
#include <cmath>

namespace platform {

void DrawContext::DrawTexture(TextureHandle texture, const RectI& src, const LocalRect& rect,
                              Color tint) const {
    // The node's pivot (its local origin) is the rotation centre on screen.
    const Vec2 scale = world_.ScaleXY();
    const float sx = std::fabs(scale.x), sy = std::fabs(scale.y);
    const Vec2 pivot = ToScreen(world_.Translation());
    const float x0 = rect.min.x * sx;
    // A negative scale (one axis mirrored; both is a half turn, which the rotation
    // already holds) leaves the y axis mirrored: the rect's bottom edge is on top before
    // it is turned, and the picture is upside down in it.
    const bool mirrored = scale.y < 0;
    const float yTop = mirrored ? -rect.min.y * sy : rect.Max().y * sy;
    RectF dst{pivot.x + x0, pivot.y - yTop, rect.size.x * sx, rect.size.y * sy};
    if (dst.w <= 0 || dst.h <= 0)
        return;
    // World angles turn counter-clockwise; the renderer turns clockwise.
    if (mirrored)
        renderer_.DrawTextureMirrored(texture, src, dst, -world_.RotationDegrees(), -x0, yTop,
                                      tint);
    else
        renderer_.DrawTexture(texture, src, dst, -world_.RotationDegrees(), -x0, yTop, tint);
}

void DrawContext::FillRect(const LocalRect& rect, Color color) const {
    const RectI b = ScreenBounds(rect);
    renderer_.FillRect(RectF{float(b.x), float(b.y), float(b.w), float(b.h)}, color);
}

RectI Union(const RectI& a, const RectI& b) {
    if (a.w <= 0 || a.h <= 0)
        return b;
    if (b.w <= 0 || b.h <= 0)
        return a;
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

bool Contains(const RectI& outer, const RectI& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

RectI Grown(const RectI& r, int margin) {
    return {r.x - margin, r.y - margin, r.w + 2 * margin, r.h + 2 * margin};
}

RectI DrawContext::ScreenBounds(const LocalRect& rect) const {
    const Vec2 corners[4] = {
        rect.min, {rect.Max().x, rect.min.y}, rect.Max(), {rect.min.x, rect.Max().y}};
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (const Vec2& c : corners) {
        const Vec2 s = ToScreen(world_.Apply(c));
        minX = std::min(minX, s.x);
        maxX = std::max(maxX, s.x);
        minY = std::min(minY, s.y);
        maxY = std::max(maxY, s.y);
    }
    const int x = static_cast<int>(std::floor(minX)), y = static_cast<int>(std::floor(minY));
    return {x, y, static_cast<int>(std::ceil(maxX)) - x, static_cast<int>(std::ceil(maxY)) - y};
}

} // namespace platform
