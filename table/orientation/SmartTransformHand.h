#pragma once
// One pile base and its four places: upright or lying, right- or left-handed.

#include "platform/scene/NodeRef.h"

namespace table {

/// A target node and the anchor nodes whose world positions are its places.
struct SmartTransformHand {
    platform::NodeRef target;         ///< the node to move
    platform::NodeRef portraitLeft;   ///< upright, left-handed
    platform::NodeRef portraitRight;  ///< upright, right-handed
    platform::NodeRef landscapeLeft;  ///< lying, left-handed
    platform::NodeRef landscapeRight; ///< lying, right-handed

    /// The anchor for an orientation and hand (null when unset).
    platform::Node* Anchor(bool isPortrait, bool leftHanded) const {
        if (isPortrait)
            return leftHanded ? portraitLeft.Get() : portraitRight.Get();
        return leftHanded ? landscapeLeft.Get() : landscapeRight.Get();
    }
};

} // namespace table
