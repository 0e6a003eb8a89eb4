/*
 * Lays out nested groups from the inside out. LateUpdate lets only a group with no group above it
 * start; ForceLayout then recurses into groups on the direct children before calling the
 * subclass's Arrange. Arrange takes its children from LaidOutChildren and writes results through
 * Place and FitOwnSize, which skip unchanged values so that a settled layout stays quiet.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// With an exact comparison, tiny rounding differences would count as changes.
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
    // Both anchors sit on the parent's top-left corner, so the position is the pivot's offset from
    // there, with y negative going down. Size (100, 40) at (10, 20) with a centred pivot gives
    // (60, -40).
    r.anchorMin = r.anchorMax = {0, 1};
    r.sizeDelta = size;
    r.anchoredPosition = {x + r.pivot.x * size.x, -(y + (1 - r.pivot.y) * size.y)};
    // Only a real change marks the scene for redrawing.
    if (!(Near(r.anchoredPosition, child.Rect().anchoredPosition) &&
          Near(r.sizeDelta, child.Rect().sizeDelta) && r.anchorMin == child.Rect().anchorMin &&
          r.anchorMax == child.Rect().anchorMax))
        child.SetRect(r);
}

void LayoutGroup::FitOwnSize(Node& node, float width, float height, bool fitWidth, bool fitHeight) {
    Vec2 size = node.Size();
    if (fitWidth)
        size.x = width;
    if (fitHeight)
        size.y = height;
    if (!Near(size, node.Size()))
        node.SetSize(size);
}

} // namespace platform
