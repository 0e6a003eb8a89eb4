#pragma once
// The suit burst a card shows when it lands on a foundation: a handful of
// small suit pictures fly out of the card and fade.

#include "platform/scene/Component.h"
#include "platform/scene/Vec2.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace platform {
class Image;
}

namespace table {

/// The burst of one card view; its node is a child of the card.
class SaluteAnimator : public platform::ComponentOf<SaluteAnimator> {
public:
    /// Particles of one burst.
    static constexpr int kParticles = 10;
    /// Seconds a burst lasts.
    static constexpr double kLife = 0.6;

    std::array<std::string, 4> suitTextures; ///< burst pictures by suit
    std::function<void()> playCardFound;     ///< the card-found sound (empty: silent)

    /// Starts a burst of the suit's picture; nothing when effects are off; raises
    /// "Suit index is out of range" for a suit outside 0..3.
    void Show(int suit);
    /// A burst is under way.
    bool Running() const { return elapsed_ >= 0; }
    /// The picture the running (or last) burst shows.
    const std::string& ShownTexture() const { return shown_; }

    void Update(double dt) override;
    void OnCloned(const platform::CloneMap& map) override;

private:
    struct Particle {
        platform::Image* image = nullptr;
        platform::Vec2 velocity{};
    };
    std::vector<Particle> particles_;
    double elapsed_ = -1;
    std::string shown_;
};

} // namespace table
