#pragma once
// IRenderer on the page's WebGL2 context: pictures decoded by stb_image into
// textures, texts from StbText kept in a TextCache, quads batched per texture,
// clips as scissor rectangles and render targets as framebuffers. Textures hold
// premultiplied alpha and blend with (one, one minus source alpha), as the
// desktop's GPU renderer does.

#include "platform/AssetStore.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextCache.h"
#include "platform/web/StbText.h"

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform {

/// Draws on the current WebGL2 context (made by the page before this object).
class WebGlRenderer : public IRenderer {
public:
    static constexpr std::size_t kTextCacheBytes = 32u << 20;

    explicit WebGlRenderer(const AssetStore& assets);
    ~WebGlRenderer() override;
    WebGlRenderer(const WebGlRenderer&) = delete;
    WebGlRenderer& operator=(const WebGlRenderer&) = delete;

    /// The drawing buffer's size in pixels.
    void SetOutputSize(int width, int height);
    /// Starts a frame: clears the screen to a colour.
    void Clear(Color color);
    /// Sends what is batched to the GPU (the browser shows it after the frame callback).
    void Flush();

    // ---- IRenderer --------------------------------------------------------
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    TextureHandle LoadTexture(const std::string& assetName) override;
    TextureHandle CreateTexture(int width, int height, const std::uint8_t* rgba) override;
    TextureHandle CreateTargetTexture(int width, int height) override;
    void DestroyTexture(TextureHandle texture) override;
    void TextureSize(TextureHandle texture, int& width, int& height) const override;
    TextImage RenderText(const TextRequest& request) override;
    void MeasureText(const TextRequest& request, int& width, int& height) override;
    void DrawTexture(TextureHandle texture, const RectI& src, const RectF& dst, float angleDegrees,
                     float pivotX, float pivotY, Color tint) override;
    void DrawTextureMirrored(TextureHandle texture, const RectI& src, const RectF& dst,
                             float angleDegrees, float pivotX, float pivotY, Color tint) override;
    void FillRect(const RectF& rect, Color color) override;
    void PushClip(const RectI& rect) override;
    void PopClip() override;
    void BeginTarget(TextureHandle target) override;
    void EndTarget() override;

private:
    struct Texture {
        unsigned gl = 0;
        unsigned framebuffer = 0; // render targets only
        int width = 0, height = 0;
    };
    struct Vertex {
        float x, y, u, v, r, g, b, a;
    };
    void Quad(std::uint32_t texture, const RectI& src, const RectF& dst, float angleDegrees,
              float pivotX, float pivotY, Color tint, bool mirrored);
    void BindSurface();
    void ApplyClip();
    const Texture* Lookup(std::uint32_t id) const;

    const AssetStore& assets_;
    StbText text_;
    TextCache texts_;
    int width_ = 0, height_ = 0;
    unsigned program_ = 0, vao_ = 0, vbo_ = 0;
    int uScreen_ = -1, uFlip_ = -1;
    std::uint32_t white_ = 0; // a 1x1 white texture for fills
    std::uint32_t nextId_ = 1;
    std::unordered_map<std::uint32_t, Texture> textures_;
    std::map<std::string, TextureHandle> byName_; // {} marks a picture that failed to load
    std::uint32_t batchTexture_ = 0;
    std::vector<Vertex> batch_;
    std::vector<RectI> clips_;
    std::vector<std::pair<std::uint32_t, std::vector<RectI>>> targets_; // target, outer clips
};

} // namespace platform
