#pragma once
// The statistics screen's orientation component: its canvas follows the
// orientation and its portrait-only and landscape-only nodes are swapped; the
// screen has nothing more to re-lay.

#include "table/orientation/CanvasSmartOrientation.h"

namespace table {

/// The statistics screen's orientation component.
class StatsSmartOrientation
    : public platform::ComponentOf<StatsSmartOrientation, CanvasSmartOrientation> {
public:
    /// Nothing beyond the objects and the canvas.
    void OnDeviceOrientationChanged(bool) override {}
};

} // namespace table
