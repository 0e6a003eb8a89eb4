#pragma once
// What the game needs from the card-motion manager that flies cards on screen.

#include "game/Speed.h"

namespace game {

/// The card-motion manager as the game sees it.
class ICardMotion {
public:
    virtual ~ICardMotion() = default;
    /// Selects the flight-time profile for the flights that follow (and those under way).
    virtual void SetMovingSpeed(Speed speed) = 0;
    /// The profile now in use.
    virtual Speed CurrentSpeed() const = 0;
    /// At least one card is flying.
    virtual bool isMoving() const = 0;
    /// Lands every flight at once.
    virtual void ClearAllMoves() = 0;
};

} // namespace game
