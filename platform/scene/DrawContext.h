#pragma once
// What a component's Draw gets: the renderer, the node's world transform and
// helpers that place local rectangles on the screen (world y up, screen y down).

#include "platform/render/Renderer.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Vec2.h"

namespace platform {

/// The drawing state of one node during the draw pass.
class DrawContext {
public:
    /// A context drawing on renderer for a screen of the given height in pixels.
    DrawContext(IRenderer& renderer, float screenHeight)
        : renderer_(renderer), screenHeight_(screenHeight) {}

    /// The renderer of this frame.
    IRenderer& Renderer() const { return renderer_; }
    /// The current node's local-to-world transform.
    const Affine2& World() const { return world_; }
    /// Sets the current node's transform (the scene does this while walking the tree).
    void SetWorld(const Affine2& world) { world_ = world; }
    /// Screen height in pixels.
    float ScreenHeight() const { return screenHeight_; }
    /// A world point in screen pixels (y down).
    Vec2 ToScreen(Vec2 world) const { return {world.x, screenHeight_ - world.y}; }

    /// Draws a texture region over a rectangle of the current node's local space.
    void DrawTexture(TextureHandle texture, const RectI& src, const LocalRect& rect,
                     Color tint) const;
    /// Fills a rectangle of the current node's local space (rotation is ignored).
    void FillRect(const LocalRect& rect, Color color) const;
    /// The screen-pixel bounds of a rectangle of the current node's local space.
    RectI ScreenBounds(const LocalRect& rect) const;

    /// The part of the screen this frame redraws (the renderer clips to it), or null when
    /// the whole screen is drawn.
    const RectI* Area() const { return hasArea_ ? &area_ : nullptr; }
    /// Limits the frame to a part of the screen.
    void SetArea(const RectI& area) {
        area_ = area;
        hasArea_ = true;
    }
private:
    IRenderer& renderer_;
    float screenHeight_;
    Affine2 world_{};
    RectI area_{};
    bool hasArea_ = false;
};

/// The smallest rectangle holding both (an empty one holds nothing).
RectI Union(const RectI& a, const RectI& b);
/// True when outer holds all of inner.
bool Contains(const RectI& outer, const RectI& inner);
/// The rectangle grown by margin pixels on every side.
RectI Grown(const RectI& r, int margin);

} // namespace platform
