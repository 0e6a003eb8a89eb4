#pragma once
// The windows' canvas: a "PopUpWindow" canvas over everything, matched by the screen's
// shape, with a holder kept inside the safe area that the windows open into.

#include "platform/render/Renderer.h"
#include "platform/scene/Component.h"

#include <functional>

namespace platform {
class Canvas;
class Node;
} // namespace platform

namespace screens {

/// Keeps the window holder inside the safe area (canvas units).
class SafeAreaFitter : public platform::ComponentOf<SafeAreaFitter> {
public:
    std::function<platform::RectI()> safeArea; ///< the safe area in screen pixels
    platform::Canvas* canvas = nullptr;        ///< the canvas whose scale converts pixels
    /// Fits the holder to the safe area.
    void LateUpdate(double) override;
};

/// Canvas matching by shape: the width upright, the height lying.
class CanvasShapeFollower : public platform::ComponentOf<CanvasShapeFollower> {
public:
    /// Sets the canvas's match for the screen's current shape.
    void LateUpdate(double) override;
};

/// Builds the windows' canvas under parent and returns its holder (kept inside safeArea
/// when one is given, the whole screen otherwise).
platform::Node* BuildWindowCanvas(platform::Node& parent,
                                  std::function<platform::RectI()> safeArea);

} // namespace screens
