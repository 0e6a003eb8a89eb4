#pragma once
// The stand-in screen shown until the game's own screens exist: a green table
// inside the safe area, a row of sample cards and a "Deal" button that sends
// them to new places, so the loop, redraw-on-change, input and screenshots
// can be seen on every device profile.

#include "platform/device/IDevice.h"
#include "platform/scene/Scene.h"

namespace app {

/// Number of sample cards on the demo table.
constexpr int kDemoCards = 7;

/// Builds the demo nodes ("SafeArea", "Table", "Card0".."Card6", "DealButton",
/// "DealCount") into an empty scene. The scene follows device: its safe area, and the
/// screen turns the way the device is held (device must outlive the scene).
void BuildDemoScene(platform::Scene& scene, platform::IDevice& device);

} // namespace app
