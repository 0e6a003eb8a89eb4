#include "platform/sdl/PictureFile.h"

#include "platform/sdl/OpaqueCore.h"

#include <SDL_image.h>

#include <utility>

namespace platform::sdl {

namespace {

// Where each channel lies in a pixel of four bytes (byte offsets; -1 for a channel the format
// has not, such as the unused byte of RGB888).
struct Layout {
    int r = -1, g = -1, b = -1, a = -1;
};

// The layout of a four-byte format with one whole byte per channel; false for any other.
bool LayoutOf(std::uint32_t format, Layout& out) {
    int bpp = 0;
    Uint32 masks[4] = {};
    if (SDL_ISPIXELFORMAT_INDEXED(format) || SDL_BYTESPERPIXEL(format) != 4 ||
        !SDL_PixelFormatEnumToMasks(format, &bpp, &masks[0], &masks[1], &masks[2], &masks[3]))
        return false;
    int at[4];
    for (int c = 0; c < 4; ++c) {
        at[c] = masks[c] == 0 ? -1 : -2;
        for (int i = 0; i < 4; ++i)
            if (masks[c] == (0xFFu << (8 * i)))
                at[c] = SDL_BYTEORDER == SDL_LIL_ENDIAN ? i : 3 - i;
    }
    out = {at[0], at[1], at[2], at[3]};
    return out.r >= 0 && out.g >= 0 && out.b >= 0 && out.a != -2;
}

std::uint8_t Mul(std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>((unsigned(a) * unsigned(b) + 127) / 255);
}

// Calls f(pixel) with a pointer to the four bytes of every pixel of a locked surface.
template <typename F> bool EveryPixel(SDL_Surface* s, F&& f) {
    auto* rows = static_cast<std::uint8_t*>(s->pixels);
    for (int y = 0; y < s->h; ++y) {
        std::uint8_t* p = rows + std::size_t(y) * std::size_t(s->pitch);
        for (int x = 0; x < s->w; ++x, p += 4)
            if (!f(p))
                return false;
    }
    return true;
}

} // namespace

PictureTexture TextureFromSurface(SDL_Renderer* renderer, SurfacePtr surface,
                                  const TextureFormats& formats, std::string& error) {
    if (!surface) {
        error = SDL_GetError();
        return {};
    }
    Layout from;
    if (surface->format->palette || SDL_HasColorKey(surface.get()) ||
        !LayoutOf(surface->format->format, from)) {
        // Palettes, colour keys and three-byte pixels: one conversion to plain RGBA first.
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
        if (!surface || !LayoutOf(surface->format->format, from)) {
            error = SDL_GetError();
            return {};
        }
    }
    if (SDL_LockSurface(surface.get()) != 0) {
        error = SDL_GetError();
        return {};
    }
    PictureTexture out;
    out.width = surface->w;
    out.height = surface->h;
    out.opaque = from.a < 0 ||
                 EveryPixel(surface.get(), [&](const std::uint8_t* p) { return p[from.a] == 255; });
    const std::uint32_t format = out.opaque ? formats.opaque : formats.translucent;
    if (formats.opaqueCores && !out.opaque && from.a == 3) // alpha last, as the search reads it
        out.core = OpaqueCore(out.width, out.height,
                              static_cast<const std::uint8_t*>(surface->pixels), surface->pitch);
    if (formats.premultiplied && !out.opaque)
        EveryPixel(surface.get(), [&](std::uint8_t* p) {
            p[from.r] = Mul(p[from.r], p[from.a]);
            p[from.g] = Mul(p[from.g], p[from.a]);
            p[from.b] = Mul(p[from.b], p[from.a]);
            return true;
        });
    // Into the texture's channel order where the pixels lie when only red and blue trade
    // places (the screen's order against the decoder's); any other order is converted.
    Layout to;
    const bool known = LayoutOf(format, to);
    const bool alphaKept = to.a < 0 || (from.a >= 0 && to.a == from.a);
    const bool same = known && alphaKept && to.r == from.r && to.g == from.g && to.b == from.b;
    const bool swapped = known && alphaKept && to.r == from.b && to.g == from.g && to.b == from.r;
    if (swapped)
        EveryPixel(surface.get(), [&](std::uint8_t* p) {
            std::swap(p[from.r], p[from.b]);
            return true;
        });
    SDL_UnlockSurface(surface.get());
    if (!same && !swapped) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), format, 0));
        if (!surface) {
            error = SDL_GetError();
            return {};
        }
    }
    out.texture.reset(
        SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STATIC, out.width, out.height));
    if (!out.texture ||
        SDL_UpdateTexture(out.texture.get(), nullptr, surface->pixels, surface->pitch) != 0) {
        error = SDL_GetError();
        out.texture.reset();
    }
    return out;
}

PictureTexture TextureFromFile(SDL_Renderer* renderer, const std::filesystem::path& file,
                               const TextureFormats& formats, std::string& error) {
    SurfacePtr loaded(IMG_Load(file.string().c_str()));
    if (!loaded) {
        error = IMG_GetError();
        return {};
    }
    return TextureFromSurface(renderer, std::move(loaded), formats, error);
}

} // namespace platform::sdl
