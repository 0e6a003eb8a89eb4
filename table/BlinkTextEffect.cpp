/*
 * Pulses a text's alpha, which StartPulse seeds at 1 on Start and StepPulse advances on each
 * update.
 */
#include "table/BlinkTextEffect.h"

#include "platform/scene/Node.h"
#include "table/PulsingAlpha.h"

namespace table {

void BlinkTextEffect::Start() {
    alpha = StartPulse(GetNode(), text, spriteColor, 1.0f, fade_direction, speed_magic_number);
}

void BlinkTextEffect::Update(double dt) {
    alpha = StepPulse(text, spriteColor, alpha, fade_direction, speed_magic_number, dt);
}

} // namespace table
