#pragma once
// Something drawn in a node's rect with a colour; when hit-testable, a pointer
// inside the rect hits its node (even where it is fully transparent).

#include "platform/render/Renderer.h"
#include "platform/scene/Component.h"

namespace platform {

/// Base of the drawn elements (image, text).
class Graphic : public Component {
public:
    /// The colour (alpha included) the element is drawn with.
    Color GetColor() const { return color_; }
    /// Sets the colour.
    void SetColor(Color color);
    /// Sets only the alpha (0..1) of the colour.
    void SetAlpha(float alpha);
    /// True when pointers hit this element's node.
    bool HitTestable() const { return hitTestable_; }
    /// Lets pointers hit (or pass through) this element.
    void SetHitTestable(bool on) { hitTestable_ = on; }

    bool IsHitTarget() const override { return hitTestable_; }

protected:
    Color color_{255, 255, 255, 255};
    bool hitTestable_ = true;
};

} // namespace platform
