#pragma once
// Makes room for the advert banner on a safe-area panel. Until the banner can
// show (the network has answered) the panel keeps no room for it, so a player
// without a connection gets no empty band; once told, the panel's bottom edge
// is raised by the banner's height for its screen class, and again whenever the
// screen turns. The room itself is kept by the panel's safe-area insets.

#include "platform/scene/Component.h"

namespace table {

/// The banner's room on one panel that carries an AdjustRectTransformForSafeArea.
class SpaceHasBanner : public platform::ComponentOf<SpaceHasBanner> {
public:
    float distance = 1;                 ///< the gap kept between the banner and the panel
    float addDistanceRationLarge2 = 30; ///< the banner's height at 2:1 and longer
    float addDistanceTabletIOS = 30;    ///< the banner's height on a tablet
    float addDistanceAndroid = 30;      ///< the banner's height on the other phones
    bool isVertical = false;            ///< the orientation the room was last made for

    /// Makes room for the banner (room) or gives the room back; true when that changed it.
    bool SpaceUI(bool room = true);
    /// The panel keeps room for the banner.
    bool MakesRoom() const { return room_; }

    void Update(double dt) override;

private:
    void Apply();
    bool room_ = false;
    bool warned_ = false;
};

} // namespace table
