/*
 * Shows one hand's nodes and hides the other's, reading the hand setting anew at each call; the
 * orientation passed in is ignored.
 */
#include "table/orientation/SmartOrientationHUD.h"

#include "platform/scene/Node.h"

namespace table {

void SmartOrientationHUD::OnDeviceOrientationChanged(bool) {
    // Without a callback the player counts as right-handed.
    const bool left = leftHanded && leftHanded();
    for (const auto& n : leftHandObjects)
        if (platform::Node* node = n.Get())
            node->SetActive(left);
    for (const auto& n : rightHandObjects)
        if (platform::Node* node = n.Get())
            node->SetActive(!left);
}

} // namespace table
