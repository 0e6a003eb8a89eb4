/*
 * Keeps a list of flying particles that Play fills in one go, Update moves and thins out, and Draw
 * turns into pictures or plain squares. Size and alpha are not stored but worked out at draw time
 * from age over life. An empty list is the idle state, in which Update and Draw return at once.
 */
#include "platform/anim/ParticleBurst.h"

#include "platform/scene/DrawContext.h"

#include <algorithm>
#include <cmath>

namespace platform {

void ParticleBurst::Play() {
    particles_.clear();
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    for (int i = 0; i < count; ++i) {
        const float angle =
            (directionDegrees + (unit(random_) - 0.5f) * spreadDegrees) * 3.14159265f / 180.0f;
        const float speed = minSpeed + (maxSpeed - minSpeed) * unit(random_);
        Particle p;
        p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
        // The floor of 0.01 keeps Draw from dividing by a zero life.
        p.life = std::max(0.01f, minLife + (maxLife - minLife) * unit(random_));
        particles_.push_back(p);
    }
    MarkDirty();
}

void ParticleBurst::Stop() {
    particles_.clear();
    MarkDirty();
}

void ParticleBurst::Update(double dt) {
    if (particles_.empty())
        return;
    const float t = static_cast<float>(dt);
    for (auto& p : particles_) {
        // Velocity changes before position, so a step's gravity already counts in that step's
        // movement.
        p.velocity += gravity * t;
        p.position += p.velocity * t;
        p.age += t;
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.age >= p.life; }),
                     particles_.end());
    MarkDirty();
}

void ParticleBurst::Draw(DrawContext& context) const {
    if (particles_.empty())
        return;
    TextureHandle tex = texture_;
    if (!tex && !sprite_.empty())
        tex = context.Renderer().LoadTexture(sprite_);
    for (const auto& p : particles_) {
        const float k = std::clamp(p.age / p.life, 0.0f, 1.0f);
        const float size = startSize + (endSize - startSize) * k;
        Color c = color;
        // At half its life a particle with alpha 255 gets 127.5, rounded to 128.
        c.a = static_cast<std::uint8_t>(std::lround(color.a * (1.0f - k)));
        const LocalRect rect{p.position - Vec2{size / 2, size / 2}, {size, size}};
        if (tex)
            context.DrawTexture(tex, {}, rect, c);
        else
            context.FillRect(rect, c);
    }
}

} // namespace platform
