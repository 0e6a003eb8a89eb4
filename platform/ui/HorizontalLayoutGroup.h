#pragma once
// A layout group that places its children in a row, left to right.

#include "platform/ui/LayoutGroup.h"

namespace platform {

/// Children side by side, left to right.
class HorizontalLayoutGroup : public ComponentOf<HorizontalLayoutGroup, LayoutGroup> {
public:
    float spacing = 0;               ///< gap between neighbours
    bool controlChildWidth = false;  ///< set the children's widths (shared out when expanding)
    bool controlChildHeight = false; ///< set the children's heights to the free height
    bool expandChildWidth = false;   ///< with controlChildWidth: the children share the free width

protected:
    void Arrange() override;
};

} // namespace platform
