#pragma once
// The in-game choice panel: shown and hidden in place over the HUD (not stacked).

#include "game/hud/IChoicePanel.h"
#include "platform/scene/Component.h"
#include "platform/scene/NodeRef.h"

#include <vector>

namespace HUD {

/// The choice panel's behaviour (its entry buttons are children named "Entry0".."EntryN").
class PopUpWindow : public platform::ComponentOf<PopUpWindow>, public IChoicePanel {
public:
    float portraitYoffset = 620; ///< the layout's minimum height upright
    float lanscapeYoffset = 520; ///< the layout's minimum height lying

    /// Shows the panel with one entry.
    void show(const ButtonModel& button) { show(std::vector<ButtonModel>{button}); }
    void show(const std::vector<ButtonModel>& buttons) override;
    void hide() override;
    bool isOpened() const override;
    /// The panel's height for the orientation.
    void ChangeOffsetY(bool isPortrait);
    /// The entry buttons.
    std::vector<platform::Node*> Entries() const;
};

} // namespace HUD
