#pragma once
// The calendar's orientation component: the portrait layout upright; lying, the
// normal landscape layout on a long screen and the tablet one on a squarer
// screen. After its first application it refreshes the advert banner.

#include "platform/scene/NodeRef.h"
#include "table/orientation/OrientationFollower.h"

#include <functional>

namespace table {

/// Swaps the calendar's three layouts.
class SmartOrientationCalendar
    : public platform::ComponentOf<SmartOrientationCalendar, OrientationFollower> {
public:
    static constexpr float kTabletAspect = 1.51f; ///< below this a lying screen is a tablet's

    platform::NodeRef portraitLayout;      ///< shown upright
    platform::NodeRef landscapeLayout;     ///< shown lying on a long screen
    platform::NodeRef landscapeLayoutiPad; ///< shown lying on a squarer screen
    std::function<void()> refreshBanner;   ///< the advert banner's refresh (may be empty)

    /// Shows the layout of the orientation and the screen's aspect.
    void OnVerticalChanged(bool vert) override;
    void Start() override;
};

} // namespace table
