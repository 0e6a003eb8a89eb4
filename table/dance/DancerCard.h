#pragma once
// One dance card's flight from where it is to the start of its track.

#include "platform/scene/Vec2.h"

namespace table {

/// The flight state of a dance card.
class DancerCard {
public:
    bool isFlyingToStart = false;                               ///< flying to its track
    bool isFlyingInfinity = false;                              ///< never set
    platform::Vec2 fromStartPosition{}, toStartPosition{};      ///< flight ends (dance-area units)
    float totalTimeStartFlying = 0, currentTimeStartFlying = 0; ///< flight length and clock

    /// Starts a flight.
    void StartFlying(platform::Vec2 from, platform::Vec2 to, float time);
    /// Advances the flight by dt and answers the position; raises "Flying mode is not
    /// activated." when the card is not flying.
    platform::Vec2 NextFrameToStart(float dt);
    /// True once a flight was started (and until the show ends).
    bool Started() const { return started_; }

private:
    bool started_ = false;
};

} // namespace table
