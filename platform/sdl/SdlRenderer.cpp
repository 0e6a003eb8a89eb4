// Index
//   1. texture records, pixel helpers
//   2. set-up: output size, software shortcuts
//   3. frames and read-back: clear, present, pixels, PNG
//   4. textures: loading, making, destroying
//   5. texts: fonts, rendering, measuring
//   6. drawing: textures, scaled copies, fills
//   7. clips and render targets

#include "platform/sdl/SdlRenderer.h"

#include "platform/Log.h"
#include "platform/sdl/OpaqueCore.h"
#include "platform/sdl/PictureFile.h"
#include "platform/sdl/SdlHandles.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {

// ---- 1. texture records, pixel helpers ------------------------------------------------------

struct SdlRenderer::Texture {
    sdl::TexturePtr texture; // null while a picture's full-size pixels are let go
    int width = 0, height = 0;
    bool opaque = false;        // no pixel lets anything through: copied, not blended
    RectI core{};               // the largest all-opaque part of a translucent one (software)
    std::uint64_t content = 0;  // changes whenever what it holds does
    std::filesystem::path file; // a picture's file, to read it again; empty for the rest
};

void SdlRenderer::FontDeleter::operator()(_TTF_Font* font) const {
    TTF_CloseFont(font);
}

namespace {

constexpr std::uint32_t kPixelFormat = SDL_PIXELFORMAT_RGBA32; // R, G, B, A bytes in memory

// The formats pictures are held in when drawing in software: the screen's own for opaque
// ones (drawn by a plain copy of rows) and the same channel order with alpha for the rest
// (blended without reordering the channels of every pixel).
struct SoftwareFormats {
    std::uint32_t opaque = kPixelFormat, translucent = kPixelFormat;
};

SoftwareFormats FormatsFor(SDL_Renderer* renderer) {
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    const std::uint32_t screen =
        window ? SDL_GetWindowPixelFormat(window) : std::uint32_t(SDL_PIXELFORMAT_UNKNOWN);
    switch (screen) {
    case SDL_PIXELFORMAT_RGB888:
    case SDL_PIXELFORMAT_ARGB8888:
        return {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888};
    case SDL_PIXELFORMAT_BGR888:
    case SDL_PIXELFORMAT_ABGR8888:
        return {SDL_PIXELFORMAT_BGR888, SDL_PIXELFORMAT_ABGR8888};
    default:
        return {};
    }
}
constexpr int kStripHeight = 64;      // rows of a fill strip; taller fills draw it again
constexpr std::size_t kMaxStrips = 8; // fill colours kept

SDL_BlendMode PremultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

std::uint8_t Mul(std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>((unsigned(a) * unsigned(b) + 127) / 255);
}

// Bytes of a screen's pixels, times a number of screens, at least the least budget.
std::size_t Screens(int width, int height, double screens) {
    const double bytes = double(std::max(0, width)) * double(std::max(0, height)) * 4 * screens;
    return std::max(SdlRenderer::kLeastCacheBytes, std::size_t(bytes));
}

} // namespace

// ---- 2. set-up ---------------------------------------------------------------------

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, const AssetStore& assets)
    : renderer_(renderer), assets_(assets),
      texts_(kLeastCacheBytes, [this](TextureHandle t) { DestroyTexture(t); }),
      scaled_(
          kLeastCacheBytes, [this](const ScaledCopyKey& key) { return MakeScaledCopy(key); },
          [this](TextureHandle t) { Erase(t.id); }),
      held_(renderer, SDL_PIXELFORMAT_RGB888) {
    SDL_GetRendererOutputSize(renderer_, &width_, &height_);
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    shortcuts_ = software_;
    holding_ = software_;
    // Premultiplied blending only where the renderer can do it (not in software).
    sdl::TexturePtr probe(
        SDL_CreateTexture(renderer_, kPixelFormat, SDL_TEXTUREACCESS_STATIC, 1, 1));
    premultiplied_ = probe && SDL_SetTextureBlendMode(probe.get(), PremultipliedBlend()) == 0;
    blendMode_ = premultiplied_ ? int(PremultipliedBlend()) : int(SDL_BLENDMODE_BLEND);
    const SoftwareFormats formats = software_ ? FormatsFor(renderer_) : SoftwareFormats{};
    opaqueFormat_ = formats.opaque;
    translucentFormat_ = formats.translucent;
    if (software_ && opaqueFormat_ != kPixelFormat)
        held_ = SoftwareDrawList(renderer_, opaqueFormat_); // the backdrop in the screen's pixels
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    ApplyBudgets();
    scaled_.EndFrame(); // frames are counted: a frame's copies stay till its end
    LogDebug("render", "{} alpha, {}", premultiplied_ ? "premultiplied" : "straight",
             software_ ? "software" : "accelerated");
}

SdlRenderer::~SdlRenderer() {
    DrawHeld();
    texts_.Clear();
    scaled_.Clear();
}

void SdlRenderer::SetSoftwareShortcuts(bool on) {
    DrawHeld();
    shortcuts_ = on;
    holding_ = on && software_;
    if (!on) {
        scaled_.Clear();
        strips_.clear();
    }
}

void SdlRenderer::SetHeldDrawing(bool on) {
    DrawHeld();
    holding_ = on && shortcuts_ && software_;
}

void SdlRenderer::DrawHeld() {
    const bool opensFrame = heldOpensFrame_;
    heldOpensFrame_ = false; // anything drawn after is no frame's start
    if (held_.Empty())
        return;
    held_.Flush(width_, height_, opensFrame && unscaled_ ? &clearColor_ : nullptr);
    ApplyClip();
}

void SdlRenderer::SetOutputSize(int width, int height) {
    DrawHeld();
    if (width != width_ || height != height_)
        held_.DropBackdrop();
    if (width != width_)
        strips_.clear(); // a strip spans the screen's width
    if (width != width_ || height != height_)
        scaled_.Clear(); // sized for the old layout; made again for the new one
    width_ = width;
    height_ = height;
    ApplyBudgets();
}

void SdlRenderer::ApplyBudgets() {
    texts_.SetBudget(Screens(width_, height_, kTextCacheScreens));
    scaled_.SetBudget(Screens(width_, height_, kScaledCopyScreens));
    sources_.SetBudget(Screens(width_, height_, kFullSizeScreens));
}

// ---- 3. frames and read-back -----------------------------------------------------------

void SdlRenderer::Clear(Color color) {
    DrawHeld();
    SDL_SetRenderTarget(renderer_, nullptr);
    targets_.clear();
    clips_.clear();
    ApplyClip();
    // Cleared for real before the first drawing that does not cover the whole screen.
    clearColor_ = color;
    clearPending_ = true;
    clearArea_ = false;
    heldOpensFrame_ = true;
    unscaled_ = OutputUnscaled();
}

bool SdlRenderer::BeginArea(const RectI& area, Color color) {
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    if (!software_ || ow != width_ || oh != height_)
        return false;
    const int x0 = std::max(0, area.x), y0 = std::max(0, area.y);
    const int x1 = std::min(width_, area.x + area.w), y1 = std::min(height_, area.y + area.h);
    if (x1 <= x0 || y1 <= y0)
        return false;
    DrawHeld();
    SDL_SetRenderTarget(renderer_, nullptr);
    targets_.clear();
    area_ = {x0, y0, x1 - x0, y1 - y0};
    clips_.assign(1, area_); // under every clip pushed this frame
    ApplyClip();
    clearColor_ = color;
    clearPending_ = true;
    clearArea_ = true;
    unscaled_ = true;
    return true;
}

void SdlRenderer::FlushClear() {
    if (!clearPending_)
        return;
    clearPending_ = false;
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    if (target)
        SDL_SetRenderTarget(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, clearColor_.r, clearColor_.g, clearColor_.b, clearColor_.a);
    if (clearArea_) {
        // Only the frame's area is drawn again; the rest of the screen stays.
        const SDL_Rect r{area_.x, area_.y, area_.w, area_.h};
        SDL_RenderSetClipRect(renderer_, &r);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(renderer_, &r);
    } else {
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_RenderClear(renderer_);
    }
    if (target)
        SDL_SetRenderTarget(renderer_, target);
    ApplyClip();
}

bool SdlRenderer::OutputUnscaled() const {
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    return ow == width_ && oh == height_;
}

bool SdlRenderer::CoversScreen(int x, int y, int w, int h) const {
    if (!targets_.empty() || !clips_.empty() || x > 0 || y > 0 || x + w < width_ || y + h < height_)
        return false;
    // Drawing in the screen's own pixels: a scaled-down window has bars outside them.
    return OutputUnscaled();
}

void SdlRenderer::Present() {
    FlushClear();
    DrawHeld();
    scaled_.EndFrame();
    if (shortcuts_) // else everything is drawn from the pictures' own pixels
        LetGo(sources_.EndFrame());
    SDL_Window* window = SDL_RenderGetWindow(renderer_);
    if (clearArea_ && window) {
        // Drawn in the window's own pixels: only the frame's area goes to the display
        // (showing a software frame is otherwise a copy of the whole screen).
        const SDL_Rect r{area_.x, area_.y, area_.w, area_.h};
        if (SDL_RenderFlush(renderer_) == 0 && SDL_UpdateWindowSurfaceRects(window, &r, 1) == 0)
            return;
    }
    SDL_RenderPresent(renderer_);
}

std::vector<std::uint8_t> SdlRenderer::ReadPixels(int& width, int& height) {
    FlushClear();
    DrawHeld();
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    std::vector<std::uint8_t> pixels(std::size_t(width) * std::size_t(height) * 4);
    if (pixels.empty() ||
        SDL_RenderReadPixels(renderer_, nullptr, kPixelFormat, pixels.data(), width * 4) != 0) {
        LogError("render", "reading the screen failed: {}", SDL_GetError());
        width = height = 0;
        return {};
    }
    return pixels;
}

bool SdlRenderer::SavePng(const std::filesystem::path& file) {
    int w = 0, h = 0;
    std::vector<std::uint8_t> pixels = ReadPixels(w, h);
    if (pixels.empty())
        return false;
    sdl::SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4, kPixelFormat));
    if (!surface || IMG_SavePNG(surface.get(), file.string().c_str()) != 0) {
        LogError("render", "saving {} failed: {}", file.string(), SDL_GetError());
        return false;
    }
    return true;
}

// ---- 4. textures ---------------------------------------------------------------------

void SdlRenderer::Erase(std::uint32_t id) {
    DrawHeld(); // what is held may still draw it
    textures_.erase(id);
}

TextureHandle SdlRenderer::Adopt(SDL_Texture* texture, int width, int height) {
    SDL_SetTextureBlendMode(texture, SDL_BlendMode(blendMode_));
    auto entry = std::make_unique<Texture>();
    entry->texture.reset(texture);
    entry->width = width;
    entry->height = height;
    entry->content = nextContent_++;
    const TextureHandle handle{nextId_++};
    textures_.emplace(handle.id, std::move(entry));
    return handle;
}

sdl::TextureFormats SdlRenderer::Formats() const {
    return {opaqueFormat_, translucentFormat_, premultiplied_, software_};
}

SdlRenderer::Texture* SdlRenderer::Lookup(TextureHandle handle) const {
    auto it = textures_.find(handle.id);
    return it == textures_.end() ? nullptr : it->second.get();
}

TextureHandle SdlRenderer::LoadTexture(const std::string& assetName) {
    if (auto it = byName_.find(assetName); it != byName_.end())
        return it->second;
    const std::filesystem::path file = assets_.PicturePath(assetName); // raises when missing
    TextureHandle handle;
    std::string error;
    sdl::PictureTexture picture = sdl::TextureFromFile(renderer_, file, Formats(), error);
    if (!picture.texture) {
        // A damaged picture is drawn as nothing; it is reported once.
        LogError("render", "picture \"{}\" could not be read: {}", assetName, error);
    } else {
        handle = Adopt(picture.texture.release(), picture.width, picture.height);
        Texture* t = Lookup(handle);
        t->opaque = picture.opaque;
        t->core = picture.core;
        if (software_) {
            // In software it is drawn from copies at its drawn sizes: its own pixels may go.
            t->file = file;
            LetGo(sources_.Held(handle.id,
                                std::size_t(picture.width) * std::size_t(picture.height) * 4));
        }
    }
    byName_[assetName] = handle;
    return handle;
}

SDL_Texture* SdlRenderer::Source(Texture& picture, std::uint32_t id, bool direct) {
    if (!picture.texture && !picture.file.empty()) {
        // Its pixels were let go: read again for a new copy, or to be drawn from.
        std::string error;
        sdl::PictureTexture again = sdl::TextureFromFile(renderer_, picture.file, Formats(), error);
        if (!again.texture || again.width != picture.width || again.height != picture.height) {
            LogError("render", "picture {} could not be read again: {}; it is left out",
                     picture.file.filename().string(), again.texture ? "its size changed" : error);
            picture.file.clear(); // not tried again
            return nullptr;
        }
        ++rereads_;
        picture.texture = std::move(again.texture);
        SDL_SetTextureBlendMode(picture.texture.get(), SDL_BlendMode(blendMode_));
        LetGo(sources_.Held(id, std::size_t(picture.width) * std::size_t(picture.height) * 4));
    }
    sources_.Used(id, direct);
    return picture.texture.get();
}

void SdlRenderer::LetGo(const std::vector<std::uint32_t>& pictures) {
    if (!pictures.empty())
        DrawHeld(); // what is held may still draw them
    for (std::uint32_t id : pictures)
        if (Texture* t = Lookup(TextureHandle{id}))
            t->texture.reset();
}

TextureHandle SdlRenderer::CreateTexture(int width, int height, const std::uint8_t* rgba) {
    if (width <= 0 || height <= 0 || !rgba)
        return {};
    const std::size_t bytes = std::size_t(width) * height * 4;
    bool opaque = true;
    for (std::size_t i = 3; i < bytes && opaque; i += 4)
        opaque = rgba[i] == 255;
    const std::uint32_t format = opaque ? opaqueFormat_ : translucentFormat_;
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) {
        LogError("render", "texture {}x{} failed: {}", width, height, SDL_GetError());
        return {};
    }
    if (format != kPixelFormat) {
        std::vector<std::uint8_t> converted(bytes);
        SDL_ConvertPixels(width, height, kPixelFormat, rgba, width * 4, format, converted.data(),
                          width * 4);
        SDL_UpdateTexture(texture, nullptr, converted.data(), width * 4);
    } else if (premultiplied_) {
        std::vector<std::uint8_t> pm(rgba, rgba + bytes);
        for (std::size_t i = 0; i < pm.size(); i += 4)
            for (int c = 0; c < 3; ++c)
                pm[i + c] = Mul(pm[i + c], pm[i + 3]);
        SDL_UpdateTexture(texture, nullptr, pm.data(), width * 4);
    } else {
        SDL_UpdateTexture(texture, nullptr, rgba, width * 4);
    }
    const TextureHandle handle = Adopt(texture, width, height);
    Texture* made = Lookup(handle);
    made->opaque = opaque;
    if (software_ && !opaque)
        made->core = OpaqueCore(width, height, rgba, width * 4);
    return handle;
}

TextureHandle SdlRenderer::CreateTargetTexture(int width, int height) {
    if (width <= 0 || height <= 0)
        return {};
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, translucentFormat_, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!texture) {
        LogError("render", "target {}x{} failed: {}", width, height, SDL_GetError());
        return {};
    }
    // A new target starts fully transparent.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, texture);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    SDL_SetRenderTarget(renderer_, previous);
    ApplyClip(); // switching targets drops the clip of the one drawn into
    return Adopt(texture, width, height);
}

void SdlRenderer::DestroyTexture(TextureHandle texture) {
    auto it = textures_.find(texture.id);
    if (it == textures_.end())
        return;
    DrawHeld();
    scaled_.Forget(texture.id);
    sources_.Released(texture.id);
    textures_.erase(it);
    for (auto n = byName_.begin(); n != byName_.end(); ++n)
        if (n->second == texture) {
            byName_.erase(n);
            break;
        }
}

void SdlRenderer::TextureSize(TextureHandle texture, int& width, int& height) const {
    const Texture* t = Lookup(texture);
    width = t ? t->width : 0;
    height = t ? t->height : 0;
}

// ---- 5. texts ---------------------------------------------------------------------------

_TTF_Font* SdlRenderer::FontFor(const std::string& name, int pixelSize) {
    const auto key = std::make_pair(name, pixelSize);
    if (auto it = fonts_.find(key); it != fonts_.end())
        return it->second.get();
    const std::filesystem::path file = assets_.FontPath(name); // raises when missing
    Font font(TTF_OpenFont(file.string().c_str(), pixelSize));
    if (!font)
        LogError("render", "font \"{}\" could not be opened: {}", name, TTF_GetError());
    return fonts_.emplace(key, std::move(font)).first->second.get();
}

TextImage SdlRenderer::RenderText(const TextRequest& request) {
    if (const TextImage* cached = texts_.Find(request))
        return *cached;
    TextImage image;
    TTF_Font* font = request.pixelSize > 0 ? FontFor(request.font, request.pixelSize) : nullptr;
    if (!font)
        return image;
    if (request.utf8.empty()) {
        image.height = TTF_FontHeight(font); // an empty text still takes a line
        texts_.Insert(request, image);
        return image;
    }
    const SDL_Color color{request.color.r, request.color.g, request.color.b, request.color.a};
    sdl::SurfacePtr surface;
    if (request.wrapWidth > 0) {
        TTF_SetFontWrappedAlign(font, request.align == TextAlign::Center  ? TTF_WRAPPED_ALIGN_CENTER
                                      : request.align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                          : TTF_WRAPPED_ALIGN_LEFT);
        surface.reset(TTF_RenderUTF8_Blended_Wrapped(font, request.utf8.c_str(), color,
                                                     Uint32(request.wrapWidth)));
    } else {
        surface.reset(TTF_RenderUTF8_Blended(font, request.utf8.c_str(), color));
    }
    if (!surface) {
        LogError("render", "text could not be rendered: {}", TTF_GetError());
        return image;
    }
    std::string error;
    sdl::PictureTexture text =
        sdl::TextureFromSurface(renderer_, std::move(surface), Formats(), error);
    if (!text.texture) {
        LogError("render", "text texture failed: {}", error);
        return image;
    }
    image.texture = Adopt(text.texture.release(), text.width, text.height);
    Lookup(image.texture)->opaque = text.opaque;
    Lookup(image.texture)->core = text.core;
    image.width = text.width;
    image.height = text.height;
    texts_.Insert(request, image);
    return image;
}

void SdlRenderer::MeasureText(const TextRequest& request, int& width, int& height) {
    width = height = 0;
    if (request.wrapWidth > 0) {
        // Wrapped lines are only known once laid out; the rendering is cached anyway.
        const TextImage image = RenderText(request);
        width = image.width;
        height = image.height;
        return;
    }
    TTF_Font* font = request.pixelSize > 0 ? FontFor(request.font, request.pixelSize) : nullptr;
    if (!font)
        return;
    if (request.utf8.empty() || TTF_SizeUTF8(font, request.utf8.c_str(), &width, &height) != 0) {
        width = 0;
        height = TTF_FontHeight(font);
    }
}

// ---- 6. drawing -----------------------------------------------------------------------------

void SdlRenderer::DrawTexture(TextureHandle texture, const RectI& src, const RectF& dst,
                              float angleDegrees, float pivotX, float pivotY, Color tint) {
    Copy(texture, src, dst, angleDegrees, pivotX, pivotY, tint, false);
}

void SdlRenderer::DrawTextureMirrored(TextureHandle texture, const RectI& src, const RectF& dst,
                                      float angleDegrees, float pivotX, float pivotY, Color tint) {
    Copy(texture, src, dst, angleDegrees, pivotX, pivotY, tint, true);
}

void SdlRenderer::Copy(TextureHandle texture, const RectI& src, const RectF& dst,
                       float angleDegrees, float pivotX, float pivotY, Color tint, bool mirrored) {
    Texture* t = Lookup(texture);
    if (!t || tint.a == 0)
        return;
    SDL_Texture* tex = nullptr; // the picture's own pixels, or a copy at the drawn size
    SDL_Rect s{src.x, src.y, src.w, src.h};
    if (s.w <= 0 || s.h <= 0)
        s = {0, 0, t->width, t->height};
    const SDL_Rect* sp = &s;
    const Texture* drawn = t; // the picture drawn: t or a scaled copy of it
    // A picture with no transparent pixel, drawn untinted by alpha, looks the same copied
    // as blended, and copying is much cheaper.
    const bool copied = t->opaque && tint.a == 255;
    const bool unturned = angleDegrees == 0.0f && !mirrored;
    SDL_Rect whole{};
    if (unturned) {
        // Unturned pictures land on whole pixels, each edge rounded once: pieces that share
        // an edge (a 9-slice, a fan of cards) meet exactly instead of leaving a hairline
        // where a renderer truncates position and size separately.
        const int x0 = static_cast<int>(std::lround(dst.x));
        const int y0 = static_cast<int>(std::lround(dst.y));
        whole = {x0, y0, static_cast<int>(std::lround(dst.x + dst.w)) - x0,
                 static_cast<int>(std::lround(dst.y + dst.h)) - y0};
        if (whole.w <= 0 || whole.h <= 0)
            return;
        if (clearPending_ && !(copied && CoversScreen(whole.x, whole.y, whole.w, whole.h)))
            FlushClear();
        clearPending_ = false; // covered by this picture
        if (shortcuts_ && (whole.w != s.w || whole.h != s.h)) {
            const ScaledCopyKey key{texture.id, {s.x, s.y, s.w, s.h}, whole.w, whole.h};
            if (const Texture* copy = Lookup(scaled_.Find(key))) {
                tex = copy->texture.get();
                sp = nullptr;
                drawn = copy;
            }
        }
        if (!tex)
            tex = Source(*t, texture.id, true);
        if (!tex)
            return; // a picture that could not be read again
        if (holding_ && targets_.empty() && unscaled_) {
            SoftwareDrawList::Picture picture;
            picture.texture = tex;
            picture.content = drawn->content;
            picture.src = sp ? s : SDL_Rect{0, 0, whole.w, whole.h};
            picture.dst = whole;
            picture.tint = tint;
            picture.opaque = t->opaque;
            picture.core = drawn->core;
            picture.blend = SDL_BlendMode(blendMode_);
            held_.AddPicture(picture, clips_.empty() ? nullptr : &clips_.back());
            return;
        }
    } else {
        FlushClear();
        DrawHeld();
    }
    if (!tex)
        tex = Source(*t, texture.id, true);
    if (!tex)
        return; // a picture that could not be read again
    if (premultiplied_)
        SDL_SetTextureColorMod(tex, Mul(tint.r, tint.a), Mul(tint.g, tint.a), Mul(tint.b, tint.a));
    else
        SDL_SetTextureColorMod(tex, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(tex, tint.a);
    SDL_SetTextureBlendMode(tex, copied ? SDL_BLENDMODE_NONE : SDL_BlendMode(blendMode_));
    if (unturned) {
        SDL_RenderCopy(renderer_, tex, sp, &whole);
    } else {
        const SDL_FRect d{dst.x, dst.y, dst.w, dst.h};
        const SDL_FPoint centre{pivotX, pivotY};
        SDL_RenderCopyExF(renderer_, tex, sp, &d, angleDegrees, &centre,
                          mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    }
}

TextureHandle SdlRenderer::MakeScaledCopy(const ScaledCopyKey& key) {
    Texture* source = Lookup(TextureHandle{key.texture});
    SDL_Texture* tex = source ? Source(*source, key.texture, false) : nullptr;
    if (!tex)
        return {};
    SDL_Texture* copy =
        SDL_CreateTexture(renderer_, source->opaque ? opaqueFormat_ : translucentFormat_,
                          SDL_TEXTUREACCESS_TARGET, key.width, key.height);
    if (!copy)
        return {}; // drawn scaled as before
    // The picture's own pixels, sampled as a scaled draw samples them; blended later.
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, copy);
    const SDL_Rect s{key.src.x, key.src.y, key.src.w, key.src.h};
    const SDL_Rect d{0, 0, key.width, key.height};
    SDL_RenderCopy(renderer_, tex, &s, &d);
    RectI core{};
    if (!source->opaque && source->core.w > 0 && source->core.h > 0) {
        // Where the copy is opaque, read back from what it holds.
        std::vector<std::uint8_t> pixels(std::size_t(key.width) * key.height * 4);
        if (SDL_RenderReadPixels(renderer_, nullptr, kPixelFormat, pixels.data(), key.width * 4) ==
            0)
            core = OpaqueCore(key.width, key.height, pixels.data(), key.width * 4);
    }
    SDL_SetRenderTarget(renderer_, previous);
    ApplyClip();
    const TextureHandle handle = Adopt(copy, key.width, key.height);
    Texture* made = Lookup(handle);
    made->opaque = source->opaque;
    made->core = core;
    return handle;
}

SDL_Texture* SdlRenderer::FillStrip(Color color) {
    const Color solid{color.r, color.g, color.b, 255};
    for (auto it = strips_.begin(); it != strips_.end(); ++it)
        if (it->first == solid) {
            if (it + 1 != strips_.end())
                std::rotate(it, it + 1, strips_.end()); // most recent last
            return strips_.back().second->texture.get();
        }
    SDL_Texture* strip = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888,
                                           SDL_TEXTUREACCESS_STATIC, width_, kStripHeight);
    if (!strip)
        return nullptr;
    const std::vector<std::uint32_t> rows(std::size_t(width_) * kStripHeight,
                                          (std::uint32_t(color.r) << 16) |
                                              (std::uint32_t(color.g) << 8) | color.b);
    SDL_UpdateTexture(strip, nullptr, rows.data(), width_ * 4);
    SDL_SetTextureBlendMode(strip, SDL_BLENDMODE_BLEND);
    auto entry = std::make_unique<Texture>();
    entry->texture.reset(strip);
    entry->width = width_;
    entry->height = kStripHeight;
    if (strips_.size() >= kMaxStrips) {
        DrawHeld(); // what is held may still draw it
        strips_.erase(strips_.begin());
    }
    strips_.emplace_back(solid, std::move(entry));
    return strip;
}

void SdlRenderer::FillRect(const RectF& rect, Color color) {
    if (color.a == 0 || rect.w <= 0 || rect.h <= 0)
        return;
    if (clearPending_ &&
        !(color.a == 255 && CoversScreen(int(rect.x), int(rect.y), int(rect.w), int(rect.h))))
        FlushClear();
    clearPending_ = false;
    if (shortcuts_ && color.a < 255 && !premultiplied_ && targets_.empty() && unscaled_) {
        // Whole pixels as the renderer's own fill takes them, kept on the screen.
        const int x0 = std::max(0, int(rect.x)), y0 = std::max(0, int(rect.y));
        const int x1 = std::min(width_, int(rect.x) + std::max(1, int(rect.w)));
        const int y1 = std::min(height_, int(rect.y) + std::max(1, int(rect.h)));
        if (x1 <= x0 || y1 <= y0)
            return;
        if (SDL_Texture* strip = FillStrip(color)) {
            if (holding_) {
                held_.AddFill(strip, kStripHeight, {x0, y0, x1 - x0, y1 - y0}, color,
                              clips_.empty() ? nullptr : &clips_.back());
                return;
            }
            SDL_SetTextureAlphaMod(strip, color.a);
            for (int y = y0; y < y1; y += kStripHeight) {
                const int h = std::min(kStripHeight, y1 - y);
                const SDL_Rect s{0, 0, x1 - x0, h};
                const SDL_Rect d{x0, y, x1 - x0, h};
                SDL_RenderCopy(renderer_, strip, &s, &d);
            }
            return;
        }
    }
    DrawHeld();
    SDL_SetRenderDrawBlendMode(renderer_,
                               color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    const SDL_FRect r{rect.x, rect.y, rect.w, rect.h};
    SDL_RenderFillRectF(renderer_, &r);
}

// ---- 7. clips and targets -------------------------------------------------------------------

void SdlRenderer::ApplyClip() {
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const RectI& c = clips_.back();
    if (c.w <= 0 || c.h <= 0) {
        // Nothing may show; SDL reads an empty rectangle as "no clip", so clip off-screen.
        const SDL_Rect none{-2, -2, 1, 1};
        SDL_RenderSetClipRect(renderer_, &none);
        return;
    }
    const SDL_Rect r{c.x, c.y, c.w, c.h};
    SDL_RenderSetClipRect(renderer_, &r);
}

void SdlRenderer::PushClip(const RectI& rect) {
    clips_.push_back(clips_.empty() ? rect : Intersect(rect, clips_.back()));
    ApplyClip();
}

void SdlRenderer::PopClip() {
    if (!clips_.empty())
        clips_.pop_back();
    ApplyClip();
}

void SdlRenderer::BeginTarget(TextureHandle target) {
    FlushClear(); // the screen's clear belongs before what is drawn into targets
    DrawHeld();
    scaled_.Forget(target.id); // its copies would show what it held before
    Texture* t = Lookup(target);
    if (t)
        t->content = nextContent_++;
    if (!t)
        LogWarning("render", "drawing into an unknown target goes to the screen");
    // The target gets its own clip stack; the outer one comes back at EndTarget.
    targets_.emplace_back(t ? target : TextureHandle{}, std::move(clips_));
    clips_.clear();
    SDL_SetRenderTarget(renderer_, t ? t->texture.get() : nullptr);
    ApplyClip();
}

void SdlRenderer::EndTarget() {
    if (targets_.empty())
        return;
    clips_ = std::move(targets_.back().second);
    targets_.pop_back();
    const Texture* outer = targets_.empty() ? nullptr : Lookup(targets_.back().first);
    SDL_SetRenderTarget(renderer_, outer ? outer->texture.get() : nullptr);
    ApplyClip();
}

} // namespace platform
