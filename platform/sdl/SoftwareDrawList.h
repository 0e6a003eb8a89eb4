#pragma once
// A software frame's unturned pictures and translucent fills, held back until the
// frame is shown (or anything else has to be drawn) and then drawn in order with
// two savings that leave every pixel as it was:
//   - what later opaque pixels cover is left out: a picture or fill wholly under
//     them is not drawn, one under them across a whole side is cut to the part
//     that shows (cards in a pile under the cards above them, the table under a
//     window's opaque background);
//   - a translucent picture drawn at its own size is copied where it is opaque
//     (its opaque core) and blended only around it (rounded corners, shadow).
// Pictures drawn scaled are never cut: a clip can change which source pixels a
// scaled draw samples.

#include "platform/render/Renderer.h"

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace platform {

/// Held-back drawing on an SDL renderer's screen.
class SoftwareDrawList {
public:
    /// A picture drawn unturned at whole pixels.
    struct Picture {
        SDL_Texture* texture = nullptr;
        SDL_Rect src{}, dst{};
        Color tint;          ///< colour and alpha modulation
        bool opaque = false; ///< every pixel opaque: copied, not blended
        RectI core{};        ///< the all-opaque part, in texture pixels (may be empty)
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND; ///< how a translucent picture is drawn
    };

    explicit SoftwareDrawList(SDL_Renderer* renderer) : renderer_(renderer) {}

    /// Adds a picture, cut by clip (null: none).
    void AddPicture(const Picture& picture, const RectI* clip);
    /// Adds a fill drawn from strip (a texture of its colour kStripRows high, blended at alpha).
    void AddFill(SDL_Texture* strip, int stripRows, const RectI& rect, std::uint8_t alpha,
                 const RectI* clip);
    bool Empty() const { return ops_.empty(); }
    /// Draws everything held on a screen of the given size and empties the list; the SDL
    /// clip is left changed.
    void Flush(int screenWidth, int screenHeight);

    /// Pictures and fills left out as covered, since this list was made.
    std::uint64_t LeftOut() const { return leftOut_; }

private:
    struct Op {
        Picture picture;
        bool fill = false;
        int stripRows = 0;
        RectI rect{}; ///< where it draws, before any clip
        RectI clip{};
        bool clipped = false;
    };
    void Draw(const Op& op, const RectI& part);
    void Copy(const Picture& p, const SDL_Rect& src, const SDL_Rect& dst, SDL_BlendMode mode);

    SDL_Renderer* renderer_;
    std::vector<Op> ops_;
    // scratch of Flush: the parts of each drawing that show, what later drawings cover
    std::vector<std::vector<RectI>> pieces_;
    std::vector<RectI> covers_, rest_;
    std::uint64_t leftOut_ = 0;
};

} // namespace platform
