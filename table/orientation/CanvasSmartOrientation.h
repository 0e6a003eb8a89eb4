#pragma once
// A screen's orientation component: it follows the handler's upright/lying
// events, picks the canvas matching, shows the portrait-only or landscape-only
// nodes and lets the screen re-lay itself.

#include "platform/scene/Component.h"
#include "platform/scene/NodeRef.h"
#include "table/orientation/SmartTransformHand.h"

#include <functional>
#include <vector>

namespace platform {
class Canvas;
}

namespace table {

/// How the canvas scales when lying.
enum class LandscapeMatchingMode { WIDTH = 0, HEIGHT = 1, AS_PORTRAIT = 3 };

/// The base of the screens' orientation components.
class CanvasSmartOrientation : public platform::Component {
public:
    std::vector<platform::NodeRef> portraitOnlyObjects;  ///< shown only upright
    std::vector<platform::NodeRef> landscapeOnlyObjects; ///< shown only lying
    LandscapeMatchingMode landscapeMatching = LandscapeMatchingMode::AS_PORTRAIT; ///< lying rule
    platform::Canvas* canvas = nullptr; ///< the screen's canvas (may be null)

    /// The canvas matching, the objects and the screen's own re-layout.
    virtual void ChangeCanvasMatching(bool vert);
    /// Shows the portrait-only or landscape-only nodes.
    virtual void UpdateObjects(bool isPort);
    /// The screen's own re-layout.
    virtual void OnDeviceOrientationChanged(bool vert) = 0;
    /// Re-applies the current orientation (without the matching rule).
    void Refresh();

    void Start() override;
    void OnDestroy() override;

private:
    int subscription_ = 0;
};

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

/// The HUD: the left-hand or right-hand variants of its nodes.
class SmartOrientationHUD
    : public platform::ComponentOf<SmartOrientationHUD, CanvasSmartOrientation> {
public:
    std::vector<platform::NodeRef> leftHandObjects, rightHandObjects; ///< the two variants
    std::function<bool()> leftHanded;                                 ///< the hand setting
    void OnDeviceOrientationChanged(bool vert) override;
};

/// A screen with nothing more to do than the objects.
class SmartOrientationSimple
    : public platform::ComponentOf<SmartOrientationSimple, CanvasSmartOrientation> {
public:
    void OnDeviceOrientationChanged(bool) override {}
};

} // namespace table
