#pragma once
// The shake that refuses a touch: the card swings sideways about its resting
// place for a moment and comes back to it.

#include "platform/scene/Component.h"
#include "platform/scene/Vec2.h"

namespace table {

class CardItem;
class SolitaireStageViewHelperClass;

/// The shaker of one card view.
class CardShakerAnim : public platform::ComponentOf<CardShakerAnim> {
public:
    platform::Vec2 originOffset{};                 ///< the resting position relative to the parent
    CardItem* card = nullptr;                      ///< the card it shakes (found on its node)
    SolitaireStageViewHelperClass* view = nullptr; ///< the table view that marks the shaken run
    bool shake = false;                            ///< a shake is running
    float time = 0.15f;                            ///< duration in seconds
    float speed = 50.0f;                           ///< angular speed, radians per second
    float amount = 20.0f;                          ///< amplitude in the parent's units
    float timer = 0.0f;                            ///< elapsed time of the running shake

    /// Starts a shake, or keeps a running one going without lengthening it.
    void Shake();
    /// Ends a running shake where the card is (it is being placed somewhere else).
    void Stop();

    void Update(double dt) override;
    void OnCloned(const platform::CloneMap& map) override;
};

} // namespace table
