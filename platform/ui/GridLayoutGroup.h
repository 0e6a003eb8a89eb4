#pragma once
// A layout group that places its children in equal cells, row by row.

#include "platform/ui/LayoutGroup.h"

namespace platform {

/// Children in cells of one size, row by row from the top-left.
class GridLayoutGroup : public ComponentOf<GridLayoutGroup, LayoutGroup> {
public:
    /// How the number of columns is chosen.
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    Vec2 cellSize{100, 100};                      ///< size given to every child
    Vec2 spacing{0, 0};                           ///< gaps between columns and rows
    Constraint constraint = Constraint::Flexible; ///< how the column count is found
    int constraintCount = 1;                      ///< the fixed column or row count

protected:
    void Arrange() override;
};

} // namespace platform
