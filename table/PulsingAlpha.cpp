/*
 * Fades a graphic in and out by stepping an alpha value that the caller keeps between frames.
 * StartPulse finds the graphic, captures its colour and shows the first alpha; StepPulse then
 * shows that colour at each following alpha. Both use PulseStep for the arithmetic and Apply for
 * drawing.
 */
#include "table/PulsingAlpha.h"

#include "platform/scene/Node.h"
#include "platform/ui/Graphic.h"

#include <algorithm>
#include <cstdint>

namespace table {

namespace {

void Apply(platform::Graphic* element, platform::Color color, float alpha) {
    if (!element)
        return;
    // The clamp covers steps that land past 0 or 1, and adding 0.5 rounds: alpha 0.5 becomes 128.
    color.a = static_cast<std::uint8_t>(std::clamp(alpha, 0.0f, 1.0f) * 255.0f + 0.5f);
    element->SetColor(color);
}

} // namespace

float PulseStep(float alpha, int& fade_direction, float speed_magic_number, double dt) {
    if (alpha >= 1.0f)
        fade_direction = -1;
    else if (alpha <= 0.0f)
        fade_direction = 1;
    // The turn is decided on the incoming alpha, so a step may overshoot: 0.95 at speed 2 and dt
    // 0.05 gives 1.05, and the next call turns back.
    return alpha + speed_magic_number * static_cast<float>(dt) * static_cast<float>(fade_direction);
}

float StartPulse(platform::Node& node, platform::Graphic*& element, platform::Color& color,
                 float startAlpha, int& fade_direction, float speed_magic_number) {
    if (!element)
        element = node.GetComponent<platform::Graphic>();
    if (element)
        color = element->GetColor();
    const float alpha = PulseStep(startAlpha, fade_direction, speed_magic_number, 0.0);
    Apply(element, color, alpha);
    return alpha;
}

float StepPulse(platform::Graphic* element, platform::Color color, float alpha, int& fade_direction,
                float speed_magic_number, double dt) {
    const float next = PulseStep(alpha, fade_direction, speed_magic_number, dt);
    Apply(element, color, next);
    return next;
}

} // namespace table
