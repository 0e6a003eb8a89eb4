/*
 * Blends a card linearly between two stored points; StartFlying must come first, and then each
 * NextFrameToStart call moves the clock on.
 */
#include "table/dance/DancerCard.h"

#include <stdexcept>

namespace table {

void DancerCard::StartFlying(platform::Vec2 from, platform::Vec2 to, float time) {
    fromStartPosition = from;
    toStartPosition = to;
    totalTimeStartFlying = time;
    currentTimeStartFlying = 0;
    isFlyingToStart = true;
    started_ = true;
}

platform::Vec2 DancerCard::NextFrameToStart(float dt) {
    if (!isFlyingToStart)
        throw std::logic_error("Flying mode is not activated.");
    currentTimeStartFlying += dt;
    // Clamping puts the last step on the end point; clearing the flag makes a further call throw.
    if (currentTimeStartFlying > totalTimeStartFlying) {
        currentTimeStartFlying = totalTimeStartFlying;
        isFlyingToStart = false;
    }
    // A flight of no length answers its end instead of dividing by zero.
    const float f = totalTimeStartFlying > 0 ? currentTimeStartFlying / totalTimeStartFlying : 1;
    return fromStartPosition + (toStartPosition - fromStartPosition) * f;
}

} // namespace table
