/*
 * Stacks the children from the top inside the padding. Sizes are settled first, then the total
 * height, then the group's own height when it fits its content, because the start position depends
 * on all of these.
 */
#include "platform/ui/VerticalLayoutGroup.h"

#include "platform/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {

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
    // y counts down from the top edge. With top padding 10, 200 free and a total of 120, alignment
    // 1 starts at 10, 0.5 at 50 and 0 at 90. Fitted content leaves no slack.
    float y = padding.top + (innerH - total) * (1 - childAlignment.y);
    for (std::size_t i = 0; i < n; ++i) {
        const float x = padding.left + (innerW - sizes[i].x) * childAlignment.x;
        Place(*children[i], x, y, sizes[i]);
        y += sizes[i].y + spacing;
    }
}

} // namespace platform
