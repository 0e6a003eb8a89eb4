/*
 * Changes the drawn colour, and marks the element dirty only when the new value differs, so
 * repeated sets cost no redraw.
 */
#include "platform/ui/Graphic.h"

#include <algorithm>
#include <cmath>

namespace platform {

void Graphic::SetColor(Color color) {
    if (color_ == color)
        return;
    color_ = color;
    MarkDirty();
}

void Graphic::SetAlpha(float alpha) {
    Color c = color_;
    c.a = static_cast<std::uint8_t>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255.0f));
    SetColor(c);
}

} // namespace platform
