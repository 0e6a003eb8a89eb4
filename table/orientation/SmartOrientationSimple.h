#pragma once
// The orientation component of a screen that only swaps its upright-only and
// lying-only nodes.

#include "table/orientation/CanvasSmartOrientation.h"

namespace table {

/// A screen with nothing more to do than the objects.
class SmartOrientationSimple
    : public platform::ComponentOf<SmartOrientationSimple, CanvasSmartOrientation> {
public:
    void OnDeviceOrientationChanged(bool) override {}
};

} // namespace table
