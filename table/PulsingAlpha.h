#pragma once
// The pulsing alpha the blinking card and the blinking text run: the alpha
// runs back and forth between 0 and 1 while the effect is on.

#include "platform/render/Renderer.h"

namespace platform {
class Graphic;
}

namespace table {

/// One step of a pulsing alpha: turns at 1 and at 0, then moves by speed * dt.
float PulseStep(float alpha, int& fade_direction, float speed_magic_number, double dt);

/// Gives the element (when there is one) its remembered colour with this alpha.
void ApplyPulseAlpha(platform::Graphic* element, platform::Color color, float alpha);

} // namespace table
