#pragma once
// Owning handles for SDL objects: each one frees its object with the matching
// SDL call when it goes out of scope.

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>

namespace platform::sdl {

/// Frees SDL objects with their own destroy functions.
struct SdlDeleter {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};

/// An owned window.
using WindowPtr = std::unique_ptr<SDL_Window, SdlDeleter>;
/// An owned renderer.
using RendererPtr = std::unique_ptr<SDL_Renderer, SdlDeleter>;
/// An owned texture.
using TexturePtr = std::unique_ptr<SDL_Texture, SdlDeleter>;
/// An owned surface.
using SurfacePtr = std::unique_ptr<SDL_Surface, SdlDeleter>;
/// An owned font.
using FontPtr = std::unique_ptr<TTF_Font, SdlDeleter>;

} // namespace platform::sdl
