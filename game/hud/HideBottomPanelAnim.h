#pragma once
// A bottom button panel that slides out of the way and back, and swaps its
// main buttons for the solution controls.

#include "platform/scene/Component.h"
#include "platform/scene/NodeRef.h"
#include "platform/scene/Vec2.h"

#include <functional>

namespace game::hud {

/// The sliding bottom panel (a component of the HUD).
class HideBottomPanelAnim : public platform::ComponentOf<HideBottomPanelAnim> {
public:
    platform::NodeRef targetPanel;                 ///< the sliding panel
    platform::Vec2 openedAnchor{}, closedAnchor{}; ///< its two resting anchored positions
    platform::NodeRef mainButtonsContainer;        ///< the game's buttons
    platform::NodeRef solutionButtonsContainer;    ///< the solution playback controls
    bool anim = false;                             ///< the panel is sliding
    bool is_open = true;                           ///< the panel is out

    std::function<void()> updateViewSettings; ///< the table view refreshes its settings
    std::function<void(bool)> visibleBanner;  ///< shows or hides the advert banner
    std::function<void()> roomChanged;        ///< the table lays itself into the room left

    /// Slides the panel out (open) or away.
    void ShowPanel(bool open);
    /// The solution controls (active) or the main buttons.
    void ShowSolutionControlls(bool active);

    void Start() override;
    void Update(double dt) override;
};

} // namespace game::hud
