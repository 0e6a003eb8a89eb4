#include "table/BlinkEffect.h"

#include "platform/scene/CloneMap.h"
#include "platform/scene/Node.h"
#include "platform/ui/Graphic.h"
#include "table/PulsingAlpha.h"

namespace table {

void BlinkEffect::start() {
    if (!sprite)
        sprite = GetNode().GetComponent<platform::Graphic>();
    if (sprite)
        spriteColor = sprite->GetColor();
    alpha = 0.2f;
    alpha = PulseStep(alpha, fade_direction, speed_magic_number, 0.0);
    ApplyPulseAlpha(sprite, spriteColor, alpha);
    SimpleEffectAbstract::start();
}

void BlinkEffect::Update(double dt) {
    alpha = PulseStep(alpha, fade_direction, speed_magic_number, dt);
    ApplyPulseAlpha(sprite, spriteColor, alpha);
}

void BlinkEffect::OnCloned(const platform::CloneMap& map) {
    sprite = map.Map(sprite);
}

} // namespace table
