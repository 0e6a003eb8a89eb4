#include "platform/ui/LayoutGroup.h"

#include "platform/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

bool Near(Vec2 a, Vec2 b) {
    return std::fabs(a.x - b.x) < 1e-3f && std::fabs(a.y - b.y) < 1e-3f;
}

} // namespace

void LayoutGroup::ForceLayout() {
    // Inner groups first: their fitted sizes are what this group places.
    for (Node* child : LaidOutChildren())
        for (std::size_t i = 0; i < child->ComponentCount(); ++i)
            if (auto* inner = dynamic_cast<LayoutGroup*>(child->ComponentAt(i));
                inner && inner->Enabled())
                inner->ForceLayout();
    Arrange();
}

void LayoutGroup::LateUpdate(double) {
    const Node* parent = GetNode().Parent();
    if (parent && parent->GetComponentInParent<LayoutGroup>())
        return; // the outer group lays this one out
    ForceLayout();
}

std::vector<Node*> LayoutGroup::LaidOutChildren() const {
    std::vector<Node*> out;
    const Node& node = GetNode();
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        Node* c = node.Child(i);
        if (c->ActiveSelf() && !c->IsDestroyed() && !c->GetComponent<LayoutIgnore>())
            out.push_back(c);
    }
    return out;
}

void LayoutGroup::Place(Node& child, float x, float y, Vec2 size) const {
    RectTransform r = child.Rect();
    r.anchorMin = r.anchorMax = {0, 1};
    r.sizeDelta = size;
    r.anchoredPosition = {x + r.pivot.x * size.x, -(y + (1 - r.pivot.y) * size.y)};
    // Only a real change marks the scene for redrawing.
    if (!(Near(r.anchoredPosition, child.Rect().anchoredPosition) &&
          Near(r.sizeDelta, child.Rect().sizeDelta) && r.anchorMin == child.Rect().anchorMin &&
          r.anchorMax == child.Rect().anchorMax))
        child.SetRect(r);
}

static void FitOwnSize(Node& node, float width, float height, bool fitWidth, bool fitHeight) {
    Vec2 size = node.Size();
    if (fitWidth)
        size.x = width;
    if (fitHeight)
        size.y = height;
    if (!Near(size, node.Size()))
        node.SetSize(size);
}

void HorizontalLayoutGroup::Arrange() {
    const std::vector<Node*> children = LaidOutChildren();
    Node& node = GetNode();
    const float innerH = node.Size().y - padding.top - padding.bottom;
    float innerW = node.Size().x - padding.left - padding.right;
    const std::size_t n = children.size();
    float total = 0;
    std::vector<Vec2> sizes;
    for (Node* c : children) {
        Vec2 s = c->Size();
        if (controlChildHeight)
            s.y = innerH;
        sizes.push_back(s);
    }
    if (controlChildWidth && expandChildWidth && n > 0 && !fitContent) {
        const float each = (innerW - spacing * float(n - 1)) / float(n);
        for (auto& s : sizes)
            s.x = std::max(0.0f, each);
    }
    for (const auto& s : sizes)
        total += s.x;
    total += n > 1 ? spacing * float(n - 1) : 0;
    if (fitContent) {
        FitOwnSize(node, padding.left + total + padding.right, 0, true, false);
        innerW = total;
    }
    float x = padding.left + (innerW - total) * childAlignment.x;
    for (std::size_t i = 0; i < n; ++i) {
        const float y = padding.top + (innerH - sizes[i].y) * (1 - childAlignment.y);
        Place(*children[i], x, y, sizes[i]);
        x += sizes[i].x + spacing;
    }
}

void VerticalLayoutGroup::Arrange() {
    const std::vector<Node*> children = LaidOutChildren();
    Node& node = GetNode();
    const float innerW = node.Size().x - padding.left - padding.right;
    float innerH = node.Size().y - padding.top - padding.bottom;
    const std::size_t n = children.size();
    std::vector<Vec2> sizes;
    for (Node* c : children) {
        Vec2 s = c->Size();
        if (controlChildWidth)
            s.x = innerW;
        sizes.push_back(s);
    }
    if (controlChildHeight && expandChildHeight && n > 0 && !fitContent) {
        const float each = (innerH - spacing * float(n - 1)) / float(n);
        for (auto& s : sizes)
            s.y = std::max(0.0f, each);
    }
    float total = 0;
    for (const auto& s : sizes)
        total += s.y;
    total += n > 1 ? spacing * float(n - 1) : 0;
    if (fitContent) {
        FitOwnSize(node, 0, padding.top + total + padding.bottom, false, true);
        innerH = total;
    }
    float y = padding.top + (innerH - total) * (1 - childAlignment.y);
    for (std::size_t i = 0; i < n; ++i) {
        const float x = padding.left + (innerW - sizes[i].x) * childAlignment.x;
        Place(*children[i], x, y, sizes[i]);
        y += sizes[i].y + spacing;
    }
}

void GridLayoutGroup::Arrange() {
    const std::vector<Node*> children = LaidOutChildren();
    Node& node = GetNode();
    const float innerW = node.Size().x - padding.left - padding.right;
    float innerH = node.Size().y - padding.top - padding.bottom;
    const int n = static_cast<int>(children.size());
    int columns = 1;
    switch (constraint) {
    case Constraint::Flexible:
        columns = std::max(
            1, static_cast<int>(std::floor((innerW + spacing.x) / (cellSize.x + spacing.x))));
        break;
    case Constraint::FixedColumnCount:
        columns = std::max(1, constraintCount);
        break;
    case Constraint::FixedRowCount: {
        const int rows = std::max(1, constraintCount);
        columns = std::max(1, (n + rows - 1) / rows);
        break;
    }
    }
    const int usedColumns = std::max(1, std::min(columns, n));
    const int rows = n > 0 ? (n + columns - 1) / columns : 0;
    const float blockW = usedColumns * cellSize.x + (usedColumns - 1) * spacing.x;
    const float blockH = rows > 0 ? rows * cellSize.y + (rows - 1) * spacing.y : 0;
    if (fitContent) {
        FitOwnSize(node, 0, padding.top + blockH + padding.bottom, false, true);
        innerH = blockH;
    }
    const float x0 = padding.left + (innerW - blockW) * childAlignment.x;
    const float y0 = padding.top + (innerH - blockH) * (1 - childAlignment.y);
    for (int i = 0; i < n; ++i) {
        const int row = i / columns, col = i % columns;
        Place(*children[static_cast<std::size_t>(i)], x0 + col * (cellSize.x + spacing.x),
              y0 + row * (cellSize.y + spacing.y), cellSize);
    }
}

} // namespace platform
