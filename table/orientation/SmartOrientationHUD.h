#pragma once
// The HUD's orientation component: it shows the left-hand or the right-hand
// variants of the HUD's nodes, whichever the hand setting asks for.

#include "table/orientation/CanvasSmartOrientation.h"

#include <functional>
#include <vector>

namespace table {

/// The HUD: the left-hand or right-hand variants of its nodes.
class SmartOrientationHUD
    : public platform::ComponentOf<SmartOrientationHUD, CanvasSmartOrientation> {
public:
    std::vector<platform::NodeRef> leftHandObjects, rightHandObjects; ///< the two variants
    std::function<bool()> leftHanded;                                 ///< the hand setting
    void OnDeviceOrientationChanged(bool vert) override;
};

} // namespace table
