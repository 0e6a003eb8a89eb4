#pragma once
// Layout groups place their node's active children: in a row, in a column or
// in a grid, with padding, spacing and alignment, optionally sizing the
// children and fitting their own rect to the children. The outermost group
// lays out its whole subtree once per frame after everything else ran; a
// child carrying LayoutIgnore is left where it is.

#include "platform/scene/Component.h"
#include "platform/ui/LayoutIgnore.h"

#include <vector>

namespace platform {

/// Space kept free inside a layout group's rect.
struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

/// Shared settings and the once-a-frame pass of the layout groups.
class LayoutGroup : public Component {
public:
    /// Space kept free inside the rect.
    Padding padding;
    /// Where the children's block sits: (0, 1) top-left, (0.5, 0.5) centre.
    Vec2 childAlignment{0, 1};
    bool fitContent = false; ///< resize the own rect along the layout axis to hold the children

    /// Lays out this group's subtree now (inner groups first).
    void ForceLayout();
    void LateUpdate(double) override;

protected:
    /// The children that take part, in sibling order.
    std::vector<Node*> LaidOutChildren() const;
    /// Places a child's rect with its top-left corner at (x, y) below and right of
    /// the group's top-left corner, with the given size.
    void Place(Node& child, float x, float y, Vec2 size) const;
    /// Resizes the node along the axes asked for, only when the size really changes.
    static void FitOwnSize(Node& node, float width, float height, bool fitWidth, bool fitHeight);
    /// Arranges the direct children.
    virtual void Arrange() = 0;
};

} // namespace platform
