#pragma once
// A canvas covers its parent (normally the screen) and gives its children
// reference units: a scale factor maps them to pixels, either fixed or chosen
// by matching the screen's width, its height, or a blend of the two.

#include "platform/scene/Component.h"

namespace platform {

/// Makes a node cover its parent in reference units.
class Canvas : public ComponentOf<Canvas> {
public:
    /// How the scale factor is chosen.
    enum class ScaleMode {
        ConstantPixelSize,  ///< scale = scaleFactor (1: one unit per pixel)
        ScaleWithScreenSize ///< scale from the reference resolution and the match value
    };

    ScaleMode scaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1.0f;                   ///< the scale of ConstantPixelSize
    Vec2 referenceResolution{1080.0f, 1920.0f}; ///< the design size of ScaleWithScreenSize
    float matchWidthOrHeight = 0.0f; ///< 0: follow the width, 1: the height, between: blend
    float minScale = 0.0f; ///< ScaleWithScreenSize never goes below this (0: no floor)

    /// The scale factor for a screen (parent) of this size in pixels.
    float ScaleFor(Vec2 screen) const;
    /// The scale factor now in use.
    float CurrentScale() const { return current_; }
    /// Places the node over its parent with the current settings.
    void Apply();

    void OnAttached() override { Apply(); }
    void Start() override { Apply(); }
    void OnScreenResized(Vec2) override { Apply(); }

private:
    float current_ = 1.0f;
};

} // namespace platform
