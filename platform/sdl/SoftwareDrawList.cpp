// Index
//   1. rectangles
//   2. holding drawings back
//   3. the frame: the backdrop behind a dim
//   4. what shows of each drawing
//   5. fills over one picture
//   6. drawing the parts that show

#include "platform/sdl/SoftwareDrawList.h"

#include <algorithm>

namespace platform {

// ---- 1. rectangles -------------------------------------------------------------------------

namespace {

constexpr std::size_t kMaxPieces = 8; // parts one drawing is cut into at most
constexpr int kMinCover = 8 * 8;      // smaller opaque parts are not worth testing against

bool IsEmpty(const RectI& r) {
    return r.w <= 0 || r.h <= 0;
}

bool Holds(const RectI& outer, const RectI& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// What of r lies outside cut, as up to four rectangles: the rows above and below it in
// full, then the columns beside it.
int Subtract(const RectI& r, const RectI& cut, RectI out[4]) {
    const RectI shared = Intersect(r, cut);
    if (IsEmpty(shared)) {
        out[0] = r;
        return 1;
    }
    int n = 0;
    if (shared.y > r.y)
        out[n++] = {r.x, r.y, r.w, shared.y - r.y};
    if (shared.y + shared.h < r.y + r.h)
        out[n++] = {r.x, shared.y + shared.h, r.w, r.y + r.h - shared.y - shared.h};
    if (shared.x > r.x)
        out[n++] = {r.x, shared.y, shared.x - r.x, shared.h};
    if (shared.x + shared.w < r.x + r.w)
        out[n++] = {shared.x + shared.w, shared.y, r.x + r.w - shared.x - shared.w, shared.h};
    return n;
}

SDL_Rect ToSdl(const RectI& r) {
    return {r.x, r.y, r.w, r.h};
}

} // namespace

// ---- 2. holding drawings back --------------------------------------------------------------

void SoftwareDrawList::AddPicture(const Picture& picture, const RectI* clip) {
    Op op;
    op.picture = picture;
    op.rect = {picture.dst.x, picture.dst.y, picture.dst.w, picture.dst.h};
    if (clip) {
        op.clip = *clip;
        op.clipped = true;
    }
    ops_.push_back(op);
}

void SoftwareDrawList::AddFill(SDL_Texture* strip, int stripRows, const RectI& rect, Color color,
                               const RectI* clip) {
    Op op;
    op.fill = true;
    op.picture.texture = strip;
    op.picture.content = (std::uint64_t(color.r) << 16) | (std::uint64_t(color.g) << 8) | color.b;
    op.picture.tint = {255, 255, 255, color.a};
    op.stripRows = stripRows;
    op.rect = rect;
    if (clip) {
        op.clip = *clip;
        op.clipped = true;
    }
    ops_.push_back(op);
}

// ---- 3. the frame: the backdrop behind a dim -----------------------------------------------

bool SoftwareDrawList::Same(const Op& a, const Op& b) {
    auto same = [](const SDL_Rect& x, const SDL_Rect& y) {
        return x.x == y.x && x.y == y.y && x.w == y.w && x.h == y.h;
    };
    const Picture &p = a.picture, &q = b.picture;
    return a.fill == b.fill && a.rect == b.rect && a.clipped == b.clipped &&
           (!a.clipped || a.clip == b.clip) && p.texture == q.texture && p.content == q.content &&
           same(p.src, q.src) && same(p.dst, q.dst) && p.tint == q.tint && p.opaque == q.opaque &&
           p.blend == q.blend;
}

void SoftwareDrawList::DropBackdrop() {
    backdrop_.reset();
    backdropW_ = backdropH_ = 0;
    underKept_ = false;
}

// The screen as drawn so far, read into the backdrop; false (and none kept) on failure.
bool SoftwareDrawList::KeepBackdrop(const RectI& screen) {
    if (!backdrop_ || backdropW_ != screen.w || backdropH_ != screen.h) {
        DropBackdrop();
        backdrop_.reset(
            SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_STREAMING, screen.w, screen.h));
        if (!backdrop_)
            return false;
        backdropW_ = screen.w;
        backdropH_ = screen.h;
    }
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(backdrop_.get(), nullptr, &pixels, &pitch) != 0) {
        DropBackdrop();
        return false;
    }
    const bool read = SDL_RenderReadPixels(renderer_, nullptr, format_, pixels, pitch) == 0;
    SDL_UnlockTexture(backdrop_.get());
    if (!read)
        DropBackdrop();
    return read;
}

void SoftwareDrawList::Flush(int screenWidth, int screenHeight, const Color* clearedTo) {
    if (ops_.empty())
        return;
    const RectI screen{0, 0, screenWidth, screenHeight};
    // The last fill that dims the whole screen: what a window lies over ends there.
    std::size_t dim = ops_.size();
    for (std::size_t i = ops_.size(); clearedTo && i-- > 0;) {
        const Op& op = ops_[i];
        if (op.fill && Holds(op.clipped ? Intersect(op.rect, op.clip) : op.rect, screen)) {
            dim = i;
            break;
        }
    }
    if (dim == ops_.size()) {
        if (clearedTo) { // a whole frame without a dim: nothing to keep
            under_.clear();
            DropBackdrop();
        }
        DrawRange(0, ops_.size(), screen);
        ops_.clear();
        return;
    }
    const std::size_t end = dim + 1;
    const bool same =
        under_.size() == end && underClear_ == *clearedTo &&
        std::equal(ops_.begin(), ops_.begin() + std::ptrdiff_t(end), under_.begin(), Same);
    if (same && underKept_ && backdropW_ == screen.w && backdropH_ == screen.h) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetTextureBlendMode(backdrop_.get(), SDL_BLENDMODE_NONE);
        const SDL_Rect all = ToSdl(screen);
        SDL_RenderCopy(renderer_, backdrop_.get(), &all, &all);
        ++backdropUses_;
        DrawRange(end, ops_.size(), screen);
    } else if (same) {
        // The second frame alike: what it draws up to the dim is kept.
        DrawRange(0, end, screen);
        underKept_ = KeepBackdrop(screen);
        DrawRange(end, ops_.size(), screen);
    } else {
        under_.assign(ops_.begin(), ops_.begin() + std::ptrdiff_t(end));
        underClear_ = *clearedTo;
        DropBackdrop();
        DrawRange(0, ops_.size(), screen);
    }
    ops_.clear();
}

// ---- 4. what shows of each drawing ---------------------------------------------------------

// Draws ops_[begin, end): what the later ones among them cover is left out.
void SoftwareDrawList::DrawRange(std::size_t begin, std::size_t end, const RectI& screen) {
    if (begin >= end)
        return;
    // From the last drawing back to the first: what the later ones cover for sure.
    if (pieces_.size() < ops_.size())
        pieces_.resize(ops_.size());
    covers_.clear();
    for (std::size_t i = end; i-- > begin;) {
        const Op& op = ops_[i];
        const Picture& p = op.picture;
        RectI shown = Intersect(op.rect, screen);
        if (op.clipped)
            shown = Intersect(shown, op.clip);
        if (IsEmpty(shown)) {
            pieces_[i].clear();
            continue;
        }
        const bool scaled = !op.fill && (p.src.w != p.dst.w || p.src.h != p.dst.h);
        std::vector<RectI>& parts = pieces_[i];
        parts.assign(1, shown);
        for (const RectI& cover : covers_) {
            if (parts.empty())
                break;
            if (scaled) {
                // Left out whole or drawn whole.
                if (Holds(cover, parts[0]))
                    parts.clear();
                continue;
            }
            rest_.clear();
            for (const RectI& part : parts) {
                RectI out[4];
                const int n = Subtract(part, cover, out);
                rest_.insert(rest_.end(), out, out + n);
            }
            if (rest_.size() <= kMaxPieces)
                parts.swap(rest_);
        }
        if (parts.empty())
            ++leftOut_;
        // What this one hides of the drawing before it.
        if (op.fill || p.tint.a != 255)
            continue;
        RectI cover{};
        if (p.opaque)
            cover = shown;
        else if (!scaled && !IsEmpty(p.core))
            cover =
                Intersect(shown, Intersect(RectI{p.core.x - p.src.x + p.dst.x,
                                                 p.core.y - p.src.y + p.dst.y, p.core.w, p.core.h},
                                           op.rect));
        if (cover.w * cover.h >= kMinCover)
            covers_.push_back(cover);
    }
    PrepareFills(begin, end, screen);
    SDL_RenderSetClipRect(renderer_, nullptr);
    bool clipSet = false;
    for (std::size_t i = begin; i < end; ++i) {
        const Op& op = ops_[i];
        const Picture& p = op.picture;
        const bool scaled = !op.fill && (p.src.w != p.dst.w || p.src.h != p.dst.h);
        if (scaled) {
            if (pieces_[i].empty())
                continue;
            // Drawn whole, cut only by its own clip.
            const SDL_Rect c = ToSdl(op.clip);
            SDL_RenderSetClipRect(renderer_, op.clipped ? &c : nullptr);
            clipSet = op.clipped;
            Copy(p, p.src, p.dst, p.opaque && p.tint.a == 255 ? SDL_BLENDMODE_NONE : p.blend);
            continue;
        }
        if (clipSet) {
            SDL_RenderSetClipRect(renderer_, nullptr);
            clipSet = false;
        }
        if (op.fill && preparedFor_[i]) {
            // The kept copy covers the fill's whole rectangle, cut or not.
            RectI whole = Intersect(op.rect, screen);
            if (op.clipped)
                whole = Intersect(whole, op.clip);
            SDL_SetTextureBlendMode(preparedFor_[i], SDL_BLENDMODE_NONE);
            for (const RectI& part : preparedParts_[i]) {
                const SDL_Rect from{part.x - whole.x, part.y - whole.y, part.w, part.h};
                const SDL_Rect to = ToSdl(part);
                SDL_RenderCopy(renderer_, preparedFor_[i], &from, &to);
            }
            ++preparedUses_;
        }
        for (const RectI& part : pieces_[i])
            Draw(op, part);
    }
}

// ---- 5. fills over one picture -------------------------------------------------------------

// A fill over an opaque picture at its own size that holds all of it takes a kept copy of
// that part of the picture with the fill blended in, where nothing was drawn between the
// picture and the fill; the picture leaves those parts out. (What of them the picture's
// own parts miss, drawings after the fill cover, or they would have cut the fill too.)
void SoftwareDrawList::PrepareFills(std::size_t begin, std::size_t end, const RectI& screen) {
    preparedFor_.assign(ops_.size(), nullptr);
    if (preparedParts_.size() < ops_.size())
        preparedParts_.resize(ops_.size());
    auto shownOf = [&](const Op& op) {
        const RectI r = Intersect(op.rect, screen);
        return op.clipped ? Intersect(r, op.clip) : r;
    };
    for (std::size_t i = begin; i < end; ++i) {
        preparedParts_[i].clear();
        if (!ops_[i].fill || pieces_[i].empty())
            continue;
        const RectI whole = shownOf(ops_[i]);
        std::size_t under = i;
        while (under-- > begin) {
            const Op& u = ops_[under];
            const Picture& p = u.picture;
            if (!u.fill && p.opaque && p.tint == Color{} && p.src.w == p.dst.w &&
                p.src.h == p.dst.h && Holds(shownOf(u), whole))
                break;
        }
        if (under >= i || under < begin)
            continue;
        // The parts of the fill nothing between the picture and the fill reaches.
        std::vector<RectI>& parts = pieces_[i];
        std::vector<RectI>& kept = preparedParts_[i];
        for (std::size_t k = 0; k < parts.size();) {
            bool reached = false;
            for (std::size_t j = under + 1; j < i && !reached; ++j)
                for (const RectI& q : pieces_[j])
                    reached = reached || !IsEmpty(Intersect(q, parts[k]));
            if (reached) {
                ++k;
                continue;
            }
            kept.push_back(parts[k]);
            parts.erase(parts.begin() + std::ptrdiff_t(k));
        }
        if (kept.empty())
            continue;
        preparedFor_[i] = Prepared(ops_[under], ops_[i], whole);
        if (!preparedFor_[i]) {
            parts.insert(parts.end(), kept.begin(), kept.end());
            kept.clear();
            continue;
        }
        for (const RectI& shows : kept) {
            rest_.clear();
            for (const RectI& q : pieces_[under]) {
                RectI out[4];
                const int n = Subtract(q, shows, out);
                rest_.insert(rest_.end(), out, out + n);
            }
            pieces_[under].swap(rest_);
        }
    }
}

SDL_Texture* SoftwareDrawList::Prepared(const Op& under, const Op& fill, const RectI& part) {
    const Picture& p = under.picture;
    const RectI src{part.x - p.dst.x + p.src.x, part.y - p.dst.y + p.src.y, part.w, part.h};
    for (auto it = prepared_.begin(); it != prepared_.end(); ++it)
        if (it->picture == p.content && it->texture == p.texture && it->src == src &&
            it->fill == fill.picture.content && it->tint == fill.picture.tint) {
            std::rotate(it, it + 1, prepared_.end());
            return prepared_.back().copy.get();
        }
    const std::size_t bytes = std::size_t(part.w) * std::size_t(part.h) * 4;
    if (bytes > kPreparedBytes)
        return nullptr;
    std::size_t held = bytes;
    for (const PreparedFill& f : prepared_)
        held += std::size_t(f.src.w) * std::size_t(f.src.h) * 4;
    for (auto it = prepared_.begin(); held > kPreparedBytes && it != prepared_.end();) {
        held -= std::size_t(it->src.w) * std::size_t(it->src.h) * 4;
        it = prepared_.erase(it);
    }
    sdl::TexturePtr copy(
        SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_TARGET, part.w, part.h));
    if (!copy || SDL_SetRenderTarget(renderer_, copy.get()) != 0)
        return nullptr;
    // Drawn as on the screen: the picture copied, the fill blended over it.
    Copy(p, ToSdl(src), {0, 0, part.w, part.h}, SDL_BLENDMODE_NONE);
    Draw(fill, {0, 0, part.w, part.h});
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    prepared_.push_back(
        {p.content, fill.picture.content, p.texture, src, fill.picture.tint, std::move(copy)});
    return prepared_.back().copy.get();
}

// ---- 6. drawing the parts that show --------------------------------------------------------

void SoftwareDrawList::Copy(const Picture& p, const SDL_Rect& src, const SDL_Rect& dst,
                            SDL_BlendMode mode) {
    SDL_SetTextureColorMod(p.texture, p.tint.r, p.tint.g, p.tint.b);
    SDL_SetTextureAlphaMod(p.texture, p.tint.a);
    SDL_SetTextureBlendMode(p.texture, mode);
    SDL_RenderCopy(renderer_, p.texture, &src, &dst);
}

// One visible part of a drawing at its own size: the source pixels under it are found
// by the offset between source and screen.
void SoftwareDrawList::Draw(const Op& op, const RectI& part) {
    const Picture& p = op.picture;
    if (op.fill) {
        for (int y = part.y; y < part.y + part.h; y += op.stripRows) {
            const int h = std::min(op.stripRows, part.y + part.h - y);
            Copy(p, {0, 0, part.w, h}, {part.x, y, part.w, h}, SDL_BLENDMODE_BLEND);
        }
        return;
    }
    const int dx = p.src.x - p.dst.x, dy = p.src.y - p.dst.y;
    auto draw = [&](const RectI& r, SDL_BlendMode mode) {
        Copy(p, {r.x + dx, r.y + dy, r.w, r.h}, ToSdl(r), mode);
    };
    if (p.opaque && p.tint.a == 255) {
        draw(part, SDL_BLENDMODE_NONE);
        return;
    }
    const RectI core = p.tint.a == 255
                           ? Intersect(part, {p.core.x - dx, p.core.y - dy, p.core.w, p.core.h})
                           : RectI{};
    if (IsEmpty(core)) {
        draw(part, p.blend);
        return;
    }
    // Opaque pixels come out the same copied as blended.
    draw(core, SDL_BLENDMODE_NONE);
    RectI edges[4];
    const int n = Subtract(part, core, edges);
    for (int k = 0; k < n; ++k)
        draw(edges[k], p.blend);
}

} // namespace platform
