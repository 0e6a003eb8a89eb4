#pragma once
// Layout groups place their node's active children: in a row, in a column or
// in a grid, with padding, spacing and alignment, optionally sizing the
// children and fitting their own rect to the children. The outermost group
// lays out its whole subtree once per frame after everything else ran; a
// child carrying LayoutIgnore is left where it is.

#include "platform/scene/Component.h"

#include <vector>

namespace platform {

/// Space kept free inside a layout group's rect.
struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

/// Marks a child that layout groups leave alone.
class LayoutIgnore : public ComponentOf<LayoutIgnore> {};

/// Shared settings and the once-a-frame pass of the layout groups.
class LayoutGroup : public Component {
public:
    Padding padding;
    Vec2 childAlignment{0,
                        1}; ///< where the children's block sits: (0, 1) top-left, (0.5, 0.5) centre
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
    /// Arranges the direct children.
    virtual void Arrange() = 0;
};

/// Children side by side, left to right.
class HorizontalLayoutGroup : public ComponentOf<HorizontalLayoutGroup, LayoutGroup> {
public:
    float spacing = 0;
    bool controlChildWidth = false;  ///< set the children's widths (shared out when expanding)
    bool controlChildHeight = false; ///< set the children's heights to the free height
    bool expandChildWidth = false;   ///< with controlChildWidth: the children share the free width

protected:
    void Arrange() override;
};

/// Children one below the other, top to bottom.
class VerticalLayoutGroup : public ComponentOf<VerticalLayoutGroup, LayoutGroup> {
public:
    float spacing = 0;
    bool controlChildWidth = false;
    bool controlChildHeight = false;
    bool expandChildHeight = false;

protected:
    void Arrange() override;
};

/// Children in cells of one size, row by row from the top-left.
class GridLayoutGroup : public ComponentOf<GridLayoutGroup, LayoutGroup> {
public:
    /// How the number of columns is chosen.
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 1;

protected:
    void Arrange() override;
};

} // namespace platform
