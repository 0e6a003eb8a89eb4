#pragma once
// The table's orientation component: after a turn of the device the pile
// bases jump to their upright or lying anchors (for the player's hand) one
// second later, the cards are rescaled and the tableau re-fanned.

#include "platform/Routine.h"
#include "table/orientation/CanvasSmartOrientation.h"
#include "table/orientation/SmartTransformHand.h"

#include <functional>
#include <vector>

namespace table {

/// The table: its pile bases jump to their anchors one second after a change.
class SmartOrientationStage
    : public platform::ComponentOf<SmartOrientationStage, CanvasSmartOrientation> {
public:
    std::vector<SmartTransformHand> stackTransforms;           ///< stock and waste bases
    std::vector<SmartTransformHand> foundationTransforms;      ///< foundation bases
    std::vector<SmartTransformHand> tableuSmartHandTransforms; ///< tableau bases
    std::function<bool()> leftHanded;                          ///< the hand setting
    std::function<void(bool)> scaleCard;                       ///< rescales the table (ScaleCard)
    std::function<void()> refan;                               ///< forces the tableau re-fan
    std::function<void(bool)> visibleBanner; ///< banner by orientation (may be empty)
    std::function<void()> toggleBottomPanel; ///< the toggle to use instead of the HUD's own

    /// Toggles the HUD's bottom panel when a HUD exists (the table's handle).
    void ToggleBottomPanel();
    void OnDeviceOrientationChanged(bool isPortrait) override;

private:
    platform::Routine MoveLater(SmartTransformHand record, bool isPortrait);
};

} // namespace table
