#pragma once
// A layout group that places its children in a column, top to bottom.

#include "platform/ui/LayoutGroup.h"

namespace platform {

/// Children one below the other, top to bottom.
class VerticalLayoutGroup : public ComponentOf<VerticalLayoutGroup, LayoutGroup> {
public:
    float spacing = 0;               ///< gap between neighbours
    bool controlChildWidth = false;  ///< set the children's widths to the free width
    bool controlChildHeight = false; ///< set the children's heights (shared out when expanding)
    bool expandChildHeight = false; ///< with controlChildHeight: the children share the free height

protected:
    void Arrange() override;
};

} // namespace platform
