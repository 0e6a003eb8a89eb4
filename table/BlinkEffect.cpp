/*
 * Pulses a graphic's alpha: start seeds it through StartPulse before the base effect starts,
 * Update advances it through StepPulse, and a clone maps the graphic to its own.
 */
#include "table/BlinkEffect.h"

#include "platform/scene/CloneMap.h"
#include "platform/scene/Node.h"
#include "platform/ui/Graphic.h"
#include "table/PulsingAlpha.h"

namespace table {

void BlinkEffect::start() {
    alpha = StartPulse(GetNode(), sprite, spriteColor, 0.2f, fade_direction, speed_magic_number);
    SimpleEffectAbstract::start();
}

void BlinkEffect::Update(double dt) {
    alpha = StepPulse(sprite, spriteColor, alpha, fade_direction, speed_magic_number, dt);
}

void BlinkEffect::OnCloned(const platform::CloneMap& map) {
    sprite = map.Map(sprite);
}

} // namespace table
