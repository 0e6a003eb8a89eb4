#include "table/BlinkTextEffect.h"

#include "platform/scene/Node.h"
#include "platform/ui/Graphic.h"
#include "table/PulsingAlpha.h"

namespace table {

void BlinkTextEffect::Start() {
    if (!text)
        text = GetNode().GetComponent<platform::Graphic>();
    if (text)
        spriteColor = text->GetColor();
    alpha = 1.0f;
    alpha = PulseStep(alpha, fade_direction, speed_magic_number, 0.0);
    ApplyPulseAlpha(text, spriteColor, alpha);
}

void BlinkTextEffect::Update(double dt) {
    alpha = PulseStep(alpha, fade_direction, speed_magic_number, dt);
    ApplyPulseAlpha(text, spriteColor, alpha);
}

} // namespace table
