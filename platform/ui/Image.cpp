#include "platform/ui/Image.h"

#include <cmath>

#include "platform/Log.h"
#include "platform/scene/DrawContext.h"
#include "platform/scene/Node.h"

#include <algorithm>

namespace platform {

namespace {

// Two borders of a picture span of `size` pixels, made to leave at least one pixel between
// them (each keeps its share of what is left).
void FitBorders(int& first, int& second, int size) {
    first = std::max(first, 0);
    second = std::max(second, 0);
    const int room = size - 1;
    if (first + second <= room || first + second == 0)
        return;
    const int kept = std::max(room, 0);
    first = int(std::lround(double(first) * kept / (first + second)));
    second = kept - first;
}

// Two border sizes on a rect side of `span` units, shrunk in their proportion when they
// would not both fit.
void ShareSpan(float& first, float& second, float span) {
    const float both = first + second;
    if (both <= span || both <= 0)
        return;
    const float room = std::max(span, 0.0f);
    first = first * room / both;
    second = room - first;
}

} // namespace

void Image::SetSprite(const std::string& name) {
    if (sprite_ == name && !texture_)
        return;
    sprite_ = name;
    texture_ = {};
    MarkDirty();
}

void Image::SetTexture(TextureHandle texture) {
    if (texture_ == texture && sprite_.empty())
        return;
    texture_ = texture;
    sprite_.clear();
    MarkDirty();
}

void Image::SetRegion(const RectI& region) {
    if (region_ == region)
        return;
    region_ = region;
    MarkDirty();
}

void Image::SetSlice(const SliceBorder& border) {
    if (slice_ == border)
        return;
    slice_ = border;
    MarkDirty();
}

void Image::SetSliceScale(float scale) {
    if (sliceScale_ == scale)
        return;
    sliceScale_ = scale;
    MarkDirty();
}

TextureHandle Image::Resolve(IRenderer& renderer) const {
    if (texture_)
        return texture_;
    if (sprite_.empty())
        return {};
    if (loadedName_ != sprite_) {
        loadedName_ = sprite_;
        loadFailed_ = false;
        loaded_ = {};
        try {
            loaded_ = renderer.LoadTexture(sprite_);
        } catch (const std::exception& e) {
            // Logged once per picture name; the rect stays empty.
            loadFailed_ = true;
            LogError("ui", "image '{}': {}", sprite_, e.what());
        }
    }
    return loadFailed_ ? TextureHandle{} : loaded_;
}

void Image::Draw(DrawContext& context) const {
    if (color_.a == 0)
        return;
    const LocalRect rect = GetNode().GetLocalRect();
    const TextureHandle tex = Resolve(context.Renderer());
    if (!tex) {
        if (sprite_.empty())
            context.FillRect(rect, color_);
        return;
    }
    if (!slice_.Any()) {
        context.DrawTexture(tex, region_, rect, color_);
        return;
    }
    // 9-slice: three columns and three rows; the corners keep their size.
    RectI src = region_;
    if (src.w <= 0 || src.h <= 0) {
        src = {0, 0, 0, 0};
        context.Renderer().TextureSize(tex, src.w, src.h);
    }
    // Borders that meet or cross in the picture (a pill whose round ends are its whole
    // height) leave it no middle: they give up a pixel between them, so a panel taller or
    // wider than its borders still has a middle to stretch instead of a hole.
    int left = slice_.left, right = slice_.right, top = slice_.top, bottom = slice_.bottom;
    FitBorders(left, right, src.w);
    FitBorders(top, bottom, src.h);
    const int sx[4] = {src.x, src.x + left, src.x + src.w - right, src.x + src.w};
    const int sy[4] = {src.y, src.y + top, src.y + src.h - bottom, src.y + src.h};
    // Local units: x to the right, y up; the top row of the texture is the top of the rect.
    // On a rect too small for both borders they share it in their own proportion.
    float l = left * sliceScale_, r = right * sliceScale_;
    float t = top * sliceScale_, b = bottom * sliceScale_;
    ShareSpan(l, r, rect.size.x);
    ShareSpan(t, b, rect.size.y);
    float lx[4] = {rect.min.x, rect.min.x + l, rect.Max().x - r, rect.Max().x};
    float ly[4] = {rect.Max().y, rect.Max().y - t, rect.min.y + b, rect.min.y};
    // At a scale that is not whole, the pieces' edges fall between pixels and each one is
    // rounded on its own, leaving hairline seams: put every cut on a whole screen pixel, so
    // neighbouring pieces share their edge exactly (turned images are left as they are).
    const Affine2& world = context.World();
    const Vec2 scale = world.ScaleXY();
    if (std::fabs(world.RotationDegrees()) < 0.01f && scale.x > 0 && scale.y > 0) {
        const Vec2 origin = world.Translation();
        for (float& x : lx)
            x = (std::round(origin.x + x * scale.x) - origin.x) / scale.x;
        for (float& y : ly)
            y = (std::round(origin.y + y * scale.y) - origin.y) / scale.y;
    }
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const RectI piece{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
            const LocalRect dst{{lx[col], ly[row + 1]},
                                {lx[col + 1] - lx[col], ly[row] - ly[row + 1]}};
            if (piece.w > 0 && piece.h > 0 && dst.size.x > 0 && dst.size.y > 0)
                context.DrawTexture(tex, piece, dst, color_);
        }
}

} // namespace platform
