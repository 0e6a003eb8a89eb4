/*
 * Starts one routine per pile record on an orientation call; each waits a second, moves its base,
 * then rescales and re-fans.
 */
#include "table/orientation/SmartOrientationStage.h"

#include "game/hud/HUDController.h"
#include "platform/scene/Node.h"

namespace table {

void SmartOrientationStage::OnDeviceOrientationChanged(bool isPortrait) {
    for (const auto* list : {&stackTransforms, &foundationTransforms, &tableuSmartHandTransforms})
        for (const SmartTransformHand& record : *list)
            StartRoutine(MoveLater(record, isPortrait));
    if (visibleBanner)
        visibleBanner(isPortrait);
}

void SmartOrientationStage::ToggleBottomPanel() {
    // A callback, when set, replaces the HUD's own toggle.
    if (toggleBottomPanel)
        toggleBottomPanel();
    else if (game::hud::HUDController* hud = game::hud::HUDController::_instance)
        hud->ToggleBottomPanel();
}

// The record is taken by value because the routine outlives the loop that passed it.
platform::Routine SmartOrientationStage::MoveLater(SmartTransformHand record, bool isPortrait) {
    // The hand is read before the wait, so a later change of setting does not affect this move.
    const bool left = leftHanded && leftHanded();
    co_await platform::WaitSeconds(1.0);
    platform::Node* target = record.target.Get();
    if (platform::Node* anchor = record.Anchor(isPortrait, left); target && anchor)
        target->SetWorldPosition(anchor->WorldPosition());
    if (scaleCard)
        scaleCard(isPortrait);
    if (refan)
        refan();
}

} // namespace table
