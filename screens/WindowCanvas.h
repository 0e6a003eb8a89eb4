#pragma once
// The windows' canvas: a full-screen safe-area panel (clear of cut-outs, and of
// the advert banner when adverts run) holding the "PopUpWindow" canvas, matched
// by the screen's shape and sized for long or tablet screens, with the holder
// the windows open into.

#include "platform/render/Renderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Vec2.h"

#include <functional>

namespace platform {
class Canvas;
class Node;
} // namespace platform

namespace screens {

/// Canvas matching by shape (the width upright, the height lying), applied again whenever the
/// shape or the size of the rect the canvas covers changes. Its scale never drops below the one
/// that shows a control of style::kFinger units at 48 dp, so a lying phone's windows keep
/// controls a finger can hit (and are laid out for the shorter room instead).
class CanvasShapeFollower : public platform::ComponentOf<CanvasShapeFollower> {
public:
    std::function<float()> pixelsPerDp; ///< the screen's density (none: one pixel a dp)

    /// Sets the canvas's match and floor for the screen's current shape.
    void LateUpdate(double) override;

private:
    platform::Vec2 covered_{};
    float floor_ = 0;
};

/// Builds the windows' canvas under parent and returns its holder, kept inside safeArea (the
/// whole screen when empty) and, when bannerSpace is set, with room for the banner once it
/// can show.
/// pixelsPerDp: the screen's density, for the canvas's floor (none: one pixel a dp).
platform::Node* BuildWindowCanvas(platform::Node& parent, std::function<platform::RectI()> safeArea,
                                  bool bannerSpace = false,
                                  std::function<float()> pixelsPerDp = {});

} // namespace screens
