#pragma once
// Sizes two layout variants once by the screen's shape: the portrait one is
// lifted by half its width over the short-to-long ratio, the landscape one made
// as wide as its height over that ratio.

#include "platform/scene/Component.h"
#include "platform/scene/NodeRef.h"

namespace table {

/// Sizes a screen's portrait and landscape rects when it is created.
class OrientationLayoutScaler : public platform::ComponentOf<OrientationLayoutScaler> {
public:
    platform::NodeRef canvasRect; ///< the screen's canvas rect
    platform::NodeRef port;       ///< the portrait variant's rect
    platform::NodeRef land;       ///< the landscape variant's rect
    float width = 0, height = 0;  ///< the screen size seen when created

    /// Lays both rects out for a screen of this size.
    void Scale(float screenWidth, float screenHeight);

    void Start() override;
};

} // namespace table
