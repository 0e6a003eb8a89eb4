#pragma once
// Pictures made into textures with as few passes over their pixels as possible: the
// decoded picture is checked for transparency and put into the texture's pixel format
// where it lies (a swap of two channels, or nothing), then copied into the texture once.

#include "platform/render/Renderer.h"
#include "platform/sdl/SdlHandles.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace platform::sdl {

/// The SDL pixel formats of the textures made: one for pictures with no transparent pixel,
/// one for the rest, and whether colours are stored multiplied by their alpha.
struct TextureFormats {
    std::uint32_t opaque = SDL_PIXELFORMAT_RGBA32;
    std::uint32_t translucent = SDL_PIXELFORMAT_RGBA32;
    bool premultiplied = false;
    bool opaqueCores = false; ///< find the all-opaque part of translucent pictures
};

/// A texture made from a picture, with the picture's size.
struct PictureTexture {
    TexturePtr texture; ///< null when it could not be made
    int width = 0, height = 0;
    bool opaque = false; ///< no pixel lets anything through
    RectI core{};        ///< the largest all-opaque part of a translucent one, when asked for
};

/// A texture of a surface's pixels in the given formats. The surface may be changed (its
/// pixels converted where they lie) and is no longer needed after. error tells why when
/// the result has no texture.
PictureTexture TextureFromSurface(SDL_Renderer* renderer, SurfacePtr surface,
                                  const TextureFormats& formats, std::string& error);

/// A texture of a picture file (PNG, or any format SDL_image reads); error tells why when
/// the result has no texture.
PictureTexture TextureFromFile(SDL_Renderer* renderer, const std::filesystem::path& file,
                               const TextureFormats& formats, std::string& error);

} // namespace platform::sdl
