/*
 * Throws small pictures outwards from a node, then lets them fall and fade for kLife seconds. Show
 * creates the particles on the first burst, reuses them later and restarts the clock; Update moves
 * them until the time runs out and then hides the node. Both share elapsed_, where a negative
 * value means idle.
 */
#include "table/SaluteAnimator.h"

#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "storage/GameSettings.h"

#include <cmath>
#include <stdexcept>

namespace table {

void SaluteAnimator::OnCloned(const platform::CloneMap&) {
    // A copy makes its own particles on its first burst.
    particles_.clear();
    elapsed_ = -1;
}

void SaluteAnimator::Show(int suit) {
    // Effects count as on while no settings are loaded.
    if (storage::GameSettings::HasInstance() && !storage::GameSettings::Instance().isEffectSet)
        return;
    if (suit < 0 || suit > 3)
        throw std::out_of_range("Suit index is out of range");
    if (playCardFound)
        playCardFound();
    platform::Node& node = GetNode();
    if (particles_.empty()) {
        for (int i = 0; i < kParticles; ++i) {
            platform::Node* p = node.CreateChild("Particle");
            p->SetSize({34, 34});
            auto* image = p->AddComponent<platform::Image>();
            image->SetHitTestable(false);
            particles_.push_back({image, {}});
        }
    }
    shown_ = suitTextures[static_cast<std::size_t>(suit)];
    for (int i = 0; i < kParticles; ++i) {
        Particle& p = particles_[static_cast<std::size_t>(i)];
        // The half step centres each direction in its sector: i = 0 leaves at 18 degrees, i = 1 at
        // 54.
        const float angle = 6.2831853f * (static_cast<float>(i) + 0.5f) / kParticles;
        const float speed = 260.0f + 60.0f * static_cast<float>(i % 3);
        // The extra 120 on y works against the pull of 700 per second that Update applies.
        p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed + 120.0f};
        p.image->SetSprite(shown_);
        p.image->SetAlpha(1.0f);
        p.image->GetNode().SetLocalPosition({0, 0});
    }
    node.SetAsLastSibling();
    node.SetActive(true);
    elapsed_ = 0;
}

void SaluteAnimator::Update(double dt) {
    if (elapsed_ < 0)
        return;
    elapsed_ += dt;
    if (elapsed_ >= kLife) {
        elapsed_ = -1;
        GetNode().SetActive(false);
        return;
    }
    // Falls evenly from 1 to 0; at 0.3 s of 0.6 the alpha is 0.5.
    const float fade = 1.0f - static_cast<float>(elapsed_ / kLife);
    for (Particle& p : particles_) {
        platform::Node& n = p.image->GetNode();
        p.velocity.y -= 700.0f * static_cast<float>(dt);
        n.SetLocalPosition(n.LocalPosition() + p.velocity * static_cast<float>(dt));
        p.image->SetAlpha(fade);
    }
}

} // namespace table
