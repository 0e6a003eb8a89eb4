#include "table/PulsingAlpha.h"

#include "platform/ui/Graphic.h"

#include <algorithm>
#include <cstdint>

namespace table {

float PulseStep(float alpha, int& fade_direction, float speed_magic_number, double dt) {
    if (alpha >= 1.0f)
        fade_direction = -1;
    else if (alpha <= 0.0f)
        fade_direction = 1;
    return alpha + speed_magic_number * static_cast<float>(dt) * static_cast<float>(fade_direction);
}

void ApplyPulseAlpha(platform::Graphic* element, platform::Color color, float alpha) {
    if (!element)
        return;
    color.a = static_cast<std::uint8_t>(std::clamp(alpha, 0.0f, 1.0f) * 255.0f + 0.5f);
    element->SetColor(color);
}

} // namespace table
