/*
 * Picks a column count, then fills equal cells left to right, wrapping to a new row below. The
 * block of cells is measured from the counts first, because the alignment shares out whatever
 * space the padded rect has left over.
 */
#include "platform/ui/GridLayoutGroup.h"

#include "platform/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {

void GridLayoutGroup::Arrange() {
    const std::vector<Node*> children = LaidOutChildren();
    Node& node = GetNode();
    const float innerW = node.Size().x - padding.left - padding.right;
    float innerH = node.Size().y - padding.top - padding.bottom;
    const int n = static_cast<int>(children.size());
    int columns = 1;
    switch (constraint) {
    case Constraint::Flexible:
        // A row has one gap fewer than cells, so one gap is added to the width before dividing:
        // 320 wide, cells 100, spacing 10 give 330 / 110 = 3 columns.
        columns = std::max(
            1, static_cast<int>(std::floor((innerW + spacing.x) / (cellSize.x + spacing.x))));
        break;
    case Constraint::FixedColumnCount:
        columns = std::max(1, constraintCount);
        break;
    case Constraint::FixedRowCount: {
        const int rows = std::max(1, constraintCount);
        // Rounded up; 5 children in 4 rows give 2 columns, which then fill only 3 rows.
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
        // The fitted height leaves no slack, so the block starts at the top padding.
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
