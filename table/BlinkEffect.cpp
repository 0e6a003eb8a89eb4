#include "table/BlinkEffect.h"

#include "platform/scene/CloneMap.h"
#include "platform/scene/Node.h"
#include "platform/ui/Graphic.h"

#include <algorithm>

namespace table {

void SimpleEffectAbstract::start() {
    GetNode().SetActive(true);
}

void SimpleEffectAbstract::stop() {
    GetNode().SetActive(false);
}

float PulseStep(float alpha, int& fade_direction, float speed_magic_number, double dt) {
    if (alpha >= 1.0f)
        fade_direction = -1;
    else if (alpha <= 0.0f)
        fade_direction = 1;
    return alpha + speed_magic_number * static_cast<float>(dt) * static_cast<float>(fade_direction);
}

namespace {
void Apply(platform::Graphic* g, platform::Color c, float alpha) {
    if (!g)
        return;
    c.a = static_cast<std::uint8_t>(std::clamp(alpha, 0.0f, 1.0f) * 255.0f + 0.5f);
    g->SetColor(c);
}
} // namespace

void BlinkEffect::start() {
    if (!sprite)
        sprite = GetNode().GetComponent<platform::Graphic>();
    if (sprite)
        spriteColor = sprite->GetColor();
    alpha = 0.2f;
    alpha = PulseStep(alpha, fade_direction, speed_magic_number, 0.0);
    Apply(sprite, spriteColor, alpha);
    SimpleEffectAbstract::start();
}

void BlinkEffect::Update(double dt) {
    alpha = PulseStep(alpha, fade_direction, speed_magic_number, dt);
    Apply(sprite, spriteColor, alpha);
}

void BlinkEffect::OnCloned(const platform::CloneMap& map) {
    sprite = map.Map(sprite);
}

void BlinkTextEffect::Start() {
    if (!text)
        text = GetNode().GetComponent<platform::Graphic>();
    if (text)
        spriteColor = text->GetColor();
    alpha = 1.0f;
    alpha = PulseStep(alpha, fade_direction, speed_magic_number, 0.0);
    Apply(text, spriteColor, alpha);
}

void BlinkTextEffect::Update(double dt) {
    alpha = PulseStep(alpha, fade_direction, speed_magic_number, dt);
    Apply(text, spriteColor, alpha);
}

} // namespace table
