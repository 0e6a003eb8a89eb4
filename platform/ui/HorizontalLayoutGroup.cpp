/*
 * Settles a size for each child, sums them with the gaps, then places the row from an aligned
 * start. The sizes come first because their total decides both the fitted width and where the row
 * begins.
 */
#include "platform/ui/HorizontalLayoutGroup.h"

#include "platform/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {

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
    // Not done when fitting, since the own width then comes from the children. Three children in
    // 320 with spacing 10 get (320 - 20) / 3 = 100 each.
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
        // The alignment counts up from the bottom but y grows downwards here, hence 1 - y.
        const float y = padding.top + (innerH - sizes[i].y) * (1 - childAlignment.y);
        Place(*children[i], x, y, sizes[i]);
        x += sizes[i].x + spacing;
    }
}

} // namespace platform
