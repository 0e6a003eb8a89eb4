#pragma once
// An image element: a picture asset (by name) or a texture, or a region of
// one, stretched over the node's rect and tinted by the colour; with slice
// borders set it is drawn as a 9-slice panel whose corners keep their size.
// Without any picture it fills the rect with the colour.

#include "platform/ui/Graphic.h"

#include <string>

namespace platform {

/// Borders of a 9-slice picture, in texture pixels.
struct SliceBorder {
    int left = 0, right = 0, top = 0, bottom = 0;
    /// True when any border is set.
    bool Any() const { return left > 0 || right > 0 || top > 0 || bottom > 0; }
    bool operator==(const SliceBorder&) const = default;
};

/// A picture drawn over its node's rect.
class Image : public ComponentOf<Image, Graphic> {
public:
    Image() = default;
    /// An image of a picture asset.
    explicit Image(std::string sprite) : sprite_(std::move(sprite)) {}

    /// The picture asset's name ("" when a texture or nothing is shown).
    const std::string& Sprite() const { return sprite_; }
    /// Shows a picture asset by name ("" for none).
    void SetSprite(const std::string& name);
    /// Shows a texture made by the renderer (replaces the sprite).
    void SetTexture(TextureHandle texture);
    /// The texture set by SetTexture.
    TextureHandle Texture() const { return texture_; }
    /// The region of the picture to show (empty: all of it).
    const RectI& Region() const { return region_; }
    /// Shows only a region of the picture.
    void SetRegion(const RectI& region);
    /// 9-slice borders (all zero: plain stretch).
    const SliceBorder& Slice() const { return slice_; }
    /// Sets the 9-slice borders.
    void SetSlice(const SliceBorder& border);
    /// Size in local units of one texture pixel of the slice borders (1 by default).
    void SetSliceScale(float scale);

    void Draw(DrawContext& context) const override;

private:
    TextureHandle Resolve(IRenderer& renderer) const;

    std::string sprite_;
    TextureHandle texture_;
    RectI region_;
    SliceBorder slice_;
    float sliceScale_ = 1.0f;
    mutable TextureHandle loaded_;
    mutable std::string loadedName_;
    mutable bool loadFailed_ = false;
};

} // namespace platform
