#pragma once
// The pulsing alpha the blinking card and the blinking text run: the alpha
// runs back and forth between 0 and 1 while the effect is on.

#include "platform/render/Renderer.h"

namespace platform {
class Graphic;
class Node;
} // namespace platform

namespace table {

/// One step of a pulsing alpha: turns at 1 and at 0, then moves by speed * dt.
float PulseStep(float alpha, int& fade_direction, float speed_magic_number, double dt);

/// Starts a pulse: takes the node's own element when none is set, remembers its colour, and
/// shows it at the alpha one step on from startAlpha; answers that alpha.
float StartPulse(platform::Node& node, platform::Graphic*& element, platform::Color& color,
                 float startAlpha, int& fade_direction, float speed_magic_number);

/// One frame of a running pulse: the element shows its remembered colour at the next alpha;
/// answers that alpha.
float StepPulse(platform::Graphic* element, platform::Color color, float alpha, int& fade_direction,
                float speed_magic_number, double dt);

} // namespace table
