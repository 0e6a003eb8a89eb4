#include "table/orientation/LayoutResolution.h"

#include "platform/scene/Node.h"
#include "table/orientation/DeviceOrientationHandler.h"

namespace table {

void LayoutResolution::Update(double) {
    auto* h = DeviceOrientationHandler::_instance;
    minWidth = !h || h->isVertical ? kUprightWidth : kLyingWidth;
    // The node's own rect stands in for the layout element: its width is its own width,
    // but never less than the minimum.
    platform::Node& node = GetNode();
    if (preferredWidth_ < 0 || node.Size().x != appliedWidth_)
        preferredWidth_ = node.Size().x;
    appliedWidth_ = preferredWidth_ < minWidth ? minWidth : preferredWidth_;
    if (node.Size().x != appliedWidth_)
        node.SetSize({appliedWidth_, node.Size().y});
}

} // namespace table
