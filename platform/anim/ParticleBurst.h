#pragma once
// A burst of small pictures thrown out from the node's pivot, falling under
// gravity, shrinking and fading until their life ends; drawn in the UI with
// the node (the suit burst of a card landing on a foundation).

#include "platform/render/Renderer.h"
#include "platform/scene/Component.h"

#include <random>
#include <string>
#include <vector>

namespace platform {

/// A one-shot particle burst.
class ParticleBurst : public ComponentOf<ParticleBurst> {
public:
    int count = 24;                       ///< particles per burst
    float minSpeed = 150, maxSpeed = 450; ///< start speed range, local units per second
    float minLife = 0.4f, maxLife = 0.9f; ///< life range, seconds
    float directionDegrees = 90;          ///< mean direction (90: up)
    float spreadDegrees = 360;            ///< full width of the directions thrown
    Vec2 gravity{0, -900};                ///< acceleration, local units per second²
    float startSize = 40, endSize = 10;   ///< particle size over its life
    Color color{255, 255, 255, 255};      ///< tint; alpha fades to 0 over the life

    /// The picture asset drawn for each particle ("" draws coloured squares).
    void SetSprite(const std::string& name) { sprite_ = name; }
    /// Draws a texture for each particle instead of a picture asset.
    void SetTexture(TextureHandle texture) { texture_ = texture; }
    /// The picture asset's name.
    const std::string& Sprite() const { return sprite_; }
    /// Seeds the generator (bursts are then the same run after run).
    void SetSeed(unsigned seed) { random_.seed(seed); }
    /// Throws a new burst (replacing one still flying).
    void Play();
    /// Ends the burst at once.
    void Stop();
    /// True while particles are alive.
    bool IsPlaying() const { return !particles_.empty(); }
    /// Particles alive.
    std::size_t Alive() const { return particles_.size(); }

    void Update(double dt) override;
    void Draw(DrawContext& context) const override;

private:
    struct Particle {
        Vec2 position, velocity;
        float age = 0, life = 1;
    };
    std::string sprite_;
    TextureHandle texture_;
    std::vector<Particle> particles_;
    std::mt19937 random_{0x5EEDu};
};

} // namespace platform
