#pragma once
// The table's handle for the HUD's bottom panel: a small tab at the middle of
// the table's lower edge, riding on top of the shown button panel and staying
// where the panel's foot was while the panel is away. A tap slides the panel
// away or back; its arrow points the way the panel will go.

#include "platform/scene/Component.h"
#include "platform/scene/NodeRef.h"
#include "platform/scene/Vec2.h"

#include <functional>

namespace platform {
class Node;
}

namespace table {

class SmartOrientationStage;

/// Keeps the handle in place and turns a tap into the table's bottom-panel toggle.
class BottomPanelHandle : public platform::ComponentOf<BottomPanelHandle> {
public:
    static constexpr const char* kArrowDown = "images/icons/arrow_down"; ///< panel out
    static constexpr const char* kArrowUp = "images/icons/arrow_up";     ///< panel away

    SmartOrientationStage* stage = nullptr; ///< the table's orientation component
    platform::NodeRef arrow;                ///< the arrow picture
    platform::NodeRef tab;                  ///< the tab picture at the foot of the touch box
    std::function<float()> pixelsPerDp;     ///< the screen's density (none: 1)

    /// The tab's drawn size on a screen of this size (pixels).
    static platform::Vec2 TabSize(platform::Vec2 screen);
    /// The touch box around it: the tab grown to a finger's size, upwards from its foot.
    static platform::Vec2 TouchSize(platform::Vec2 screen, float pixelsPerDp);

    /// Toggles the bottom panel (the handle's tap).
    void Toggle();
    /// Places the handle on the HUD's shown bottom panel (hidden without a HUD) and points
    /// its arrow.
    void LateUpdate(double dt) override;
};

/// Builds the handle as a child of table (drawn under every pile, so cards lying over it take
/// the touch) and answers its component.
BottomPanelHandle* BuildBottomPanelHandle(platform::Node& table);

} // namespace table
