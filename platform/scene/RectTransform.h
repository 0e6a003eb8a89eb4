#pragma once
// The rectangle of a scene node: anchors in the parent's rectangle, a pivot in
// its own, an anchored position and a size delta, all in the parent's units.

#include "platform/scene/Vec2.h"

namespace platform {

/// A node's rectangle relative to its parent's rectangle.
struct RectTransform {
    Vec2 anchorMin{0.5f, 0.5f}; ///< lower-left anchor, as fractions of the parent's rect
    Vec2 anchorMax{0.5f, 0.5f}; ///< upper-right anchor, as fractions of the parent's rect
    Vec2 pivot{0.5f, 0.5f};     ///< the node's origin, as a fraction of its own rect
    Vec2 anchoredPosition{};    ///< the pivot's offset from the anchor reference point
    Vec2 sizeDelta{100, 100};   ///< size beyond the anchors' span

    /// Size of this rect inside a parent rect of the given size.
    constexpr Vec2 SizeIn(Vec2 parentSize) const {
        return parentSize.Scaled(anchorMax - anchorMin) + sizeDelta;
    }
    /// The anchor reference point in the parent's local space (origin at the parent's pivot).
    constexpr Vec2 AnchorReferenceIn(Vec2 parentSize, Vec2 parentPivot) const {
        const Vec2 parentMin = -parentPivot.Scaled(parentSize);
        return parentMin + Lerp(anchorMin, anchorMax, pivot).Scaled(parentSize);
    }
    constexpr bool operator==(const RectTransform&) const = default;
};

/// A rectangle in a node's local space: its lower-left corner and its size.
struct LocalRect {
    Vec2 min{};
    Vec2 size{};
    /// The upper-right corner.
    constexpr Vec2 Max() const { return min + size; }
    /// True when the point lies inside (edges included).
    constexpr bool Contains(Vec2 p) const {
        return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
    }
};

} // namespace platform
