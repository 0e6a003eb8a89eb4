#pragma once
// What the scene's draw pass asks of a backend: textures, text and a few
// primitives, in screen pixels. The SDL backend implements it; tests may use a
// recording double. Nothing here includes a backend header.

#include <cstdint>
#include <string>

namespace platform {

/// An 8-bit straight-alpha colour.
struct Color {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    bool operator==(const Color&) const = default;
};

/// A rectangle in pixels (x, y top-left; y grows downwards on screen).
struct RectF {
    float x = 0, y = 0, w = 0, h = 0;
    bool operator==(const RectF&) const = default;
};

/// An integer rectangle (texture regions, clip rectangles).
struct RectI {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const RectI&) const = default;
};

/// The part two rectangles share (empty, with zero width or height, when none).
inline RectI Intersect(const RectI& a, const RectI& b) {
    const int x0 = a.x > b.x ? a.x : b.x, y0 = a.y > b.y ? a.y : b.y;
    const int x1 = a.x + a.w < b.x + b.w ? a.x + a.w : b.x + b.w;
    const int y1 = a.y + a.h < b.y + b.h ? a.y + a.h : b.y + b.h;
    return {x0, y0, x1 > x0 ? x1 - x0 : 0, y1 > y0 ? y1 - y0 : 0};
}

/// A texture owned by the backend; 0 is "no texture".
struct TextureHandle {
    std::uint32_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const TextureHandle&) const = default;
};

/// Horizontal placement of wrapped text lines.
enum class TextAlign { Left, Center, Right };

/// Everything that decides how a text looks; texts rendered with equal requests share a cache
/// entry.
struct TextRequest {
    std::string utf8;
    std::string font = "DejaVuSans"; ///< a font name the asset store resolves (DejaVu family)
    int pixelSize = 32;
    Color color{255, 255, 255, 255};
    int wrapWidth = 0; ///< 0: one line; otherwise wrap at this many pixels
    TextAlign align = TextAlign::Left;
    bool operator==(const TextRequest&) const = default;
};

/// A rendered text: its texture and size in pixels.
struct TextImage {
    TextureHandle texture;
    int width = 0;
    int height = 0;
};

/// The drawing surface of one frame.
class IRenderer {
public:
    virtual ~IRenderer() = default;

    /// Output size in pixels.
    virtual int Width() const = 0;
    virtual int Height() const = 0;

    /// Loads (once) a picture asset by name, such as "cards/back_0"; a missing one raises "Asset
    /// can't found".
    virtual TextureHandle LoadTexture(const std::string& assetName) = 0;
    /// Makes a texture from straight-alpha RGBA8 pixels (row after row, width*4 bytes each).
    virtual TextureHandle CreateTexture(int width, int height, const std::uint8_t* rgba) = 0;
    /// Makes a texture that can be drawn into (composed card faces).
    virtual TextureHandle CreateTargetTexture(int width, int height) = 0;
    /// Frees a texture made by CreateTexture or CreateTargetTexture.
    virtual void DestroyTexture(TextureHandle texture) = 0;
    /// Size of a texture in pixels ({0,0} for an unknown one).
    virtual void TextureSize(TextureHandle texture, int& width, int& height) const = 0;

    /// Renders a text, or returns the cached rendering of an equal request.
    virtual TextImage RenderText(const TextRequest& request) = 0;
    /// Size the text would have, without rendering it.
    virtual void MeasureText(const TextRequest& request, int& width, int& height) = 0;

    /// Draws region src of a texture into dst, rotated by angleDegrees (clockwise)
    /// about dst's point (pivotX, pivotY) given in pixels from dst's top-left,
    /// tinted by colour (alpha included). An empty src means the whole texture.
    virtual void DrawTexture(TextureHandle texture, const RectI& src, const RectF& dst,
                             float angleDegrees, float pivotX, float pivotY, Color tint) = 0;
    /// DrawTexture with the picture mirrored top to bottom inside dst before it is turned
    /// (how a node with a negative scale shows). A renderer that cannot mirror draws it
    /// unmirrored.
    virtual void DrawTextureMirrored(TextureHandle texture, const RectI& src, const RectF& dst,
                                     float angleDegrees, float pivotX, float pivotY, Color tint) {
        DrawTexture(texture, src, dst, angleDegrees, pivotX, pivotY, tint);
    }
    /// Fills an axis-aligned rectangle.
    virtual void FillRect(const RectF& rect, Color color) = 0;

    /// Restricts drawing to a rectangle (nested clips intersect) until the matching PopClip.
    virtual void PushClip(const RectI& rect) = 0;
    virtual void PopClip() = 0;

    /// Draws into a target texture until EndTarget (then back to the screen).
    virtual void BeginTarget(TextureHandle target) = 0;
    virtual void EndTarget() = 0;
};

} // namespace platform
