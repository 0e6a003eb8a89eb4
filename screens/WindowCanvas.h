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
/// shape or the size of the rect the canvas covers changes.
class CanvasShapeFollower : public platform::ComponentOf<CanvasShapeFollower> {
public:
    /// Sets the canvas's match for the screen's current shape.
    void LateUpdate(double) override;

private:
    platform::Vec2 covered_{};
};

/// Builds the windows' canvas under parent and returns its holder, kept inside safeArea (the
/// whole screen when empty) and, when bannerSpace is set, with room for the banner once it
/// can show.
platform::Node* BuildWindowCanvas(platform::Node& parent, std::function<platform::RectI()> safeArea,
                                  bool bannerSpace = false);

} // namespace screens
