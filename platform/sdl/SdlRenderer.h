#pragma once
// IRenderer on an SDL_Renderer: textures from picture assets (SDL_image), texts
// from the DejaVu fonts (SDL_ttf) kept in a TextCache, clipping and render
// targets. Textures hold premultiplied alpha where the renderer can blend that
// way; the software renderer cannot, and gets straight alpha with the standard
// blend instead (the same picture, apart from the edges of composed targets).
//
// Drawing in software is the slow case, and a few habits keep its frames short
// without changing the picture: pictures with no transparent pixel are copied
// instead of blended; a picture drawn scaled again and again is kept ready at
// its drawn size (ScaledCopyCache); a translucent fill is blended from a strip
// of its colour, which the software renderer blends several times faster than
// it fills (within two levels of the fill's rounding); and the clear at the start
// of a frame is left out when the first thing drawn covers the whole screen. A
// scaled picture cut by a clip or the screen's edge shows exactly the pixels it has
// uncut (SDL's own clipped scaling can sample them a source pixel off). Pictures
// and translucent fills drawn on the screen in its own pixels are held back until
// the frame is shown (SoftwareDrawList): what opaque pixels drawn later cover is
// left out, and a translucent picture is copied where it is opaque and blended only
// around that. A window scaled to fit its display gets everything drawn whole, as
// it comes (each piece of a cut picture or a strip fill would be scaled on its own
// and show its seams).
//
// Memory, in software: a picture read from a file keeps its full-size pixels only while
// something draws from them (PictureSources); otherwise it is held as its copies at the
// sizes it is drawn at, and read from its file again when a new copy is due. The caches
// are bounded by the screen (the budgets below, in screens of pixels); the copies are
// made again when the screen changes shape, for the new layout.

#include "platform/AssetStore.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextCache.h"
#include "platform/sdl/PictureSources.h"
#include "platform/sdl/ScaledCopyCache.h"
#include "platform/sdl/SoftwareDrawList.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct _TTF_Font;

namespace platform {

namespace sdl {
struct TextureFormats;
}

/// Draws on an SDL_Renderer it does not own.
class SdlRenderer : public IRenderer {
public:
    /// Budget of the text cache, in screens of pixels (4 bytes each): no screen shows more.
    static constexpr double kTextCacheScreens = 1.0;
    /// Budget of the scaled copies of pictures (software renderer), in screens of pixels,
    /// or what the last frame drew when that is more (the table's background alone takes
    /// one screen; a window over it adds its pieces).
    static constexpr double kScaledCopyScreens = 1.0;
    /// Budget of the full-size pixels of pictures read from files (software renderer), in
    /// screens, besides the one last read: they serve only to make copies.
    static constexpr double kFullSizeScreens = 0.5;
    /// The least budget of each, for tiny screens.
    static constexpr std::size_t kLeastCacheBytes = 1u << 20;

    /// A renderer over an SDL renderer, loading pictures and fonts from assets.
    SdlRenderer(SDL_Renderer* renderer, const AssetStore& assets);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    /// The size drawn on: the logical screen size when one is set. The caches' budgets
    /// follow it, and a screen of another shape drops the scaled copies (a new layout).
    void SetOutputSize(int width, int height);
    /// True when textures hold premultiplied alpha (the renderer supports that blend).
    bool Premultiplied() const { return premultiplied_; }
    /// True when the SDL renderer draws in software.
    bool Software() const { return software_; }
    /// Turns the software renderer's shortcuts (scaled copies, strip fills) on or off;
    /// they start on for the software renderer and off for a GPU one.
    void SetSoftwareShortcuts(bool on);
    /// The scaled copies of pictures (their counts).
    const ScaledCopyCache& ScaledCopies() const { return scaled_; }
    /// Turns holding back the screen's drawing (leaving out what is covered, copying
    /// opaque cores) on or off; on with the software shortcuts, which it needs.
    void SetHeldDrawing(bool on);
    /// The held drawing (what it left out, its backdrop).
    const SoftwareDrawList& Held() const { return held_; }
    /// The pictures holding their full-size pixels (their counts).
    const PictureSources& FullSizePictures() const { return sources_; }
    /// Times a picture was read from its file again after its pixels were let go.
    std::size_t PictureRereads() const { return rereads_; }

    /// Clears the screen to a colour before a frame is drawn.
    void Clear(Color color);
    /// Starts a frame that redraws only area over what the screen shows, clipped to it
    /// (the area is cleared to color first). Only the software renderer keeps the screen's
    /// pixels between frames, and only unscaled output meets the area's edges exactly:
    /// false (and nothing done) otherwise.
    bool BeginArea(const RectI& area, Color color);
    /// Shows the frame drawn since the last Clear.
    void Present();
    /// Writes what was drawn since the last Clear as a PNG; false (and a log line) on failure.
    bool SavePng(const std::filesystem::path& file);
    /// The screen's pixels as straight-alpha RGBA rows (for tests); empty on failure.
    std::vector<std::uint8_t> ReadPixels(int& width, int& height);

    /// The text cache (its counts).
    const TextCache& Texts() const { return texts_; }
    /// Number of live textures (pictures, created ones and cached texts).
    std::size_t TextureCount() const { return textures_.size(); }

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
    struct Texture;
    void Copy(TextureHandle texture, const RectI& src, const RectF& dst, float angleDegrees,
              float pivotX, float pivotY, Color tint, bool mirrored);
    struct FontDeleter {
        void operator()(_TTF_Font* font) const;
    };
    using Font = std::unique_ptr<_TTF_Font, FontDeleter>;

    TextureHandle Adopt(SDL_Texture* texture, int width, int height);
    SDL_Texture* Source(Texture& picture, std::uint32_t id, bool direct);
    sdl::TextureFormats Formats() const;
    void LetGo(const std::vector<std::uint32_t>& pictures);
    void ApplyBudgets();
    void Erase(std::uint32_t id);
    TextureHandle MakeScaledCopy(const ScaledCopyKey& key);
    SDL_Texture* FillStrip(Color color);
    void FlushClear();
    void DrawHeld();
    bool CoversScreen(int x, int y, int w, int h) const;
    bool OutputUnscaled() const;
    Texture* Lookup(TextureHandle handle) const;
    _TTF_Font* FontFor(const std::string& name, int pixelSize);
    void ApplyClip();

    SDL_Renderer* renderer_;
    const AssetStore& assets_;
    int width_ = 0, height_ = 0;
    bool premultiplied_ = false;
    bool software_ = false;
    bool shortcuts_ = false; // scaled copies and strip fills
    bool holding_ = false;   // the screen's pictures and fills go to held_
    bool clearPending_ = false;
    bool heldOpensFrame_ = false; // what is held was drawn from a whole frame's start on
    // The frame is drawn in the screen's own pixels: a window scaled to fit its display
    // scales every piece on its own, and pieces cut apart would show their seams.
    bool unscaled_ = true;
    bool clearArea_ = false; // the pending clear fills the frame's area, not the screen
    RectI area_{};           // the part of the screen an area frame draws
    Color clearColor_;
    int blendMode_ = 0; // the SDL_BlendMode textures are drawn with
    // SDL pixel formats of opaque and translucent textures (RGBA, or the screen's in software)
    std::uint32_t opaqueFormat_ = 0, translucentFormat_ = 0;
    std::uint32_t nextId_ = 1;
    std::uint64_t nextContent_ = 1; // tells apart what textures held, ever
    std::unordered_map<std::uint32_t, std::unique_ptr<Texture>> textures_;
    std::map<std::string, TextureHandle> byName_; // loaded pictures; {} marks a failed load
    std::map<std::pair<std::string, int>, Font> fonts_;
    TextCache texts_;
    ScaledCopyCache scaled_;
    PictureSources sources_{kLeastCacheBytes}; // pictures from files holding their own pixels
    std::size_t rereads_ = 0;
    std::vector<std::pair<Color, std::unique_ptr<Texture>>> strips_; // fill strips, newest last
    std::vector<RectI> clips_;
    std::vector<std::pair<TextureHandle, std::vector<RectI>>> targets_; // target, outer clips
    SoftwareDrawList held_;
};

} // namespace platform
