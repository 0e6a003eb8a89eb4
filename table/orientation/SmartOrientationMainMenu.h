#pragma once
// The main menu's orientation component: the portrait layout upright, the
// landscape layout lying.

#include "platform/scene/NodeRef.h"
#include "table/orientation/OrientationFollower.h"

namespace table {

/// Swaps the menu's two layouts.
class SmartOrientationMainMenu
    : public platform::ComponentOf<SmartOrientationMainMenu, OrientationFollower> {
public:
    platform::NodeRef portraitLayout;  ///< shown upright
    platform::NodeRef landscapeLayout; ///< shown lying

    /// Shows the layout of the orientation.
    void OnVerticalChanged(bool vert) override;
};

} // namespace table
