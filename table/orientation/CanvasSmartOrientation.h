#pragma once
// A screen's orientation component: it follows the handler's upright/lying
// events, picks the canvas matching, shows the portrait-only or landscape-only
// nodes and lets the screen re-lay itself. The table's, the HUD's and the
// plain screens' components derive from it (SmartOrientationStage,
// SmartOrientationHUD, SmartOrientationSimple).

#include "platform/scene/Component.h"
#include "platform/scene/NodeRef.h"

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

} // namespace table
