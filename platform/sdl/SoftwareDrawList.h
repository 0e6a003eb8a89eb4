#pragma once
// A software frame's unturned pictures and translucent fills, held back until the
// frame is shown (or anything else has to be drawn) and then drawn in order with
// two savings that leave every pixel as it was:
//   - what later opaque pixels cover is left out: a picture or fill wholly under
//     them is not drawn, one partly under them is cut to the parts that show (up
//     to eight of them: cards in a pile under the cards above them, the table
//     under a window's opaque background);
//   - a translucent picture drawn at its own size is copied where it is opaque
//     (its opaque core) and blended only around it (rounded corners, shadow).
// Pictures drawn scaled are never cut: a clip can change which source pixels a
// scaled draw samples. Behind a window, the screen is dimmed by a translucent fill
// over all of it: once two whole frames in a row draw the same things up to that
// fill, what they give is kept as one picture of the screen (the backdrop) and later
// frames copy it instead of drawing the table and blending the dim again, until
// anything under the dim changes (or no frame dims the screen): one screen of
// pixels, 10 MB at 1080x2340, kept only while a dimmed window shows. A translucent fill
// whose only drawing underneath is one opaque picture (a panel over the table's
// background) is drawn as a kept copy of that part of the picture with the fill
// already blended in (up to kPreparedBytes of them, least recently used dropped).

#include "platform/render/Renderer.h"

#include "platform/sdl/SdlHandles.h"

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
        std::uint64_t content = 0; ///< what the texture holds: changes whenever that changes
        SDL_Rect src{}, dst{};
        Color tint;          ///< colour and alpha modulation
        bool opaque = false; ///< every pixel opaque: copied, not blended
        RectI core{};        ///< the all-opaque part, in texture pixels (may be empty)
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND; ///< how a translucent picture is drawn
    };

    /// Bytes of pixels of the kept fills over pictures.
    static constexpr std::size_t kPreparedBytes = 4u << 20;

    /// Drawing on renderer, whose screen has pixels of screenFormat (an SDL pixel format).
    SoftwareDrawList(SDL_Renderer* renderer, std::uint32_t screenFormat)
        : renderer_(renderer), format_(screenFormat) {}

    /// Adds a picture, cut by clip (null: none).
    void AddPicture(const Picture& picture, const RectI* clip);
    /// Adds a translucent fill drawn from strip (a texture of its colour stripRows high).
    void AddFill(SDL_Texture* strip, int stripRows, const RectI& rect, Color color,
                 const RectI* clip);
    bool Empty() const { return ops_.empty(); }
    /// Draws everything held on a screen of the given size and empties the list; the SDL
    /// clip is left changed. clearedTo is given when what is held opens a frame that draws
    /// the whole screen in its own pixels, cleared to that colour (a backdrop may be kept
    /// and used); null otherwise.
    void Flush(int screenWidth, int screenHeight, const Color* clearedTo);
    /// Forgets the kept backdrop (the screen changed size or format).
    void DropBackdrop();

    /// Pictures and fills left out as covered, since this list was made.
    std::uint64_t LeftOut() const { return leftOut_; }
    /// Frames that copied the kept backdrop instead of drawing what is under the dim.
    std::uint64_t BackdropUses() const { return backdropUses_; }
    /// True while a backdrop is kept (one screen of pixels).
    bool HoldsBackdrop() const { return backdrop_ != nullptr; }
    /// Fills drawn as a kept copy of the picture under them with the fill blended in.
    std::uint64_t PreparedFills() const { return preparedUses_; }

private:
    struct Op {
        Picture picture;
        bool fill = false;
        int stripRows = 0;
        RectI rect{}; ///< where it draws, before any clip
        RectI clip{};
        bool clipped = false;
    };
    static bool Same(const Op& a, const Op& b);
    void DrawRange(std::size_t begin, std::size_t end, const RectI& screen);
    bool KeepBackdrop(const RectI& screen);
    void PrepareFills(std::size_t begin, std::size_t end, const RectI& screen);
    SDL_Texture* Prepared(const Op& under, const Op& fill, const RectI& part);
    void Draw(const Op& op, const RectI& part);
    void Copy(const Picture& p, const SDL_Rect& src, const SDL_Rect& dst, SDL_BlendMode mode);

    SDL_Renderer* renderer_;
    std::uint32_t format_;
    std::vector<Op> ops_;
    std::vector<Op> under_;    // what the last whole frame drew up to its dim
    Color underClear_;         // the colour that frame was cleared to
    bool underKept_ = false;   // backdrop_ shows what under_ draws
    sdl::TexturePtr backdrop_; // the screen as under_ left it
    int backdropW_ = 0, backdropH_ = 0;
    std::uint64_t backdropUses_ = 0;
    struct PreparedFill {
        std::uint64_t picture = 0, fill = 0; // contents of the picture and the fill's colour
        SDL_Texture* texture = nullptr;      // the picture's texture
        RectI src{};                         // the part of the picture
        Color tint;                          // the fill's alpha
        sdl::TexturePtr copy;
    };
    std::vector<PreparedFill> prepared_; // most recent last
    // scratch of DrawRange: each fill's kept copy and the parts of the fill drawn from it
    std::vector<SDL_Texture*> preparedFor_;
    std::vector<std::vector<RectI>> preparedParts_;
    std::uint64_t preparedUses_ = 0;
    // scratch of Flush: the parts of each drawing that show, what later drawings cover
    std::vector<std::vector<RectI>> pieces_;
    std::vector<RectI> covers_, rest_;
    std::uint64_t leftOut_ = 0;
};

} // namespace platform
