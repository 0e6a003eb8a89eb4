/*
 * Eases cards towards their goals frame by frame. Move queues a flight or redirects the one with
 * the same id; Update steps each flight with SmoothDamp, snaps it to the goal once within distMove
 * and runs its landing. Cancel drops a flight without its landing, while ClearAllMoves runs the
 * landings without moving a card. Dragging uses the same smoothing with its own velocity and
 * anchor.
 */
#include "table/SmoothMovementManager.h"

#include "platform/scene/Node.h"

#include <algorithm>
#include <utility>

namespace table {

platform::Vec2 SmoothDamp(platform::Vec2 current, platform::Vec2 goal, platform::Vec2& velocity,
                          float smoothTime, float dt) {
    // Leaving early also keeps dt from being zero in the division below.
    if (dt <= 0)
        return current;
    const float t = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / t;
    const float x = omega * dt;
    // Approximates exp(-x) with a polynomial: x = 1 gives 1 / 2.715, about 0.368.
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const platform::Vec2 change = current - goal;
    const platform::Vec2 temp = (velocity + change * omega) * dt;
    velocity = (velocity - temp * omega) * e;
    platform::Vec2 result = goal + (change + temp) * e;
    const platform::Vec2 toGoal = goal - current;
    const platform::Vec2 past = result - goal;
    // A positive dot product means the step went past the goal, so the point is pinned there and
    // the velocity becomes zero.
    if (toGoal.x * past.x + toGoal.y * past.y > 0) {
        result = goal;
        velocity = (result - goal) / dt;
    }
    return result;
}

void SmoothMovementManager::OnCloned(const platform::CloneMap&) {
    cardsOnMoving.clear();
    followTransform = {};
}

float SmoothMovementManager::ProfileTime(game::Speed speed) const {
    switch (speed) {
    case game::Speed::Deal:
        return speedDeal;
    case game::Speed::Deck:
        return speedDeck;
    case game::Speed::Move:
        return speedMove;
    case game::Speed::Undo:
        return speedUndo;
    case game::Speed::Hint:
        return speedHint;
    case game::Speed::AutoComplete:
        return speedAutoComplete;
    case game::Speed::Solution1x:
        return speedSolution1x;
    case game::Speed::Solution2x:
        return speedSolution2x;
    case game::Speed::Solution3x:
        return speedSolution3x;
    }
    return smoothTimeMove;
}

void SmoothMovementManager::SetMovingSpeed(game::Speed speed) {
    currentSpeedType = speed;
    // Update reads this value each frame, so flights already under way change pace too.
    smoothTimeMove = ProfileTime(speed);
}

void SmoothMovementManager::ClearAllMoves() {
    std::vector<MovingObj> finishing;
    // The list is emptied before the landings run, so a landing that calls Move adds to the fresh
    // list and does not disturb this loop.
    finishing.swap(cardsOnMoving);
    for (MovingObj& m : finishing)
        if (m.onFinish)
            m.onFinish();
}

void SmoothMovementManager::Move(int id, platform::Node& selectedCard,
                                 platform::Node& destinationCard, platform::Vec2 offset,
                                 std::function<void()> onFight) {
    for (MovingObj& m : cardsOnMoving) {
        if (m.id != id)
            continue;
        // The card is already on its way: the newest request says where it must end up.
        m.target = selectedCard.Ref();
        m.destination = destinationCard.Ref();
        m.offset = offset;
        // The earlier landing is dropped without running. The velocity is kept, so the card bends
        // towards its new goal without a jolt.
        m.onFinish = std::move(onFight);
        return;
    }
    cardsOnMoving.push_back(
        {id, selectedCard.Ref(), destinationCard.Ref(), {}, offset, std::move(onFight)});
}

void SmoothMovementManager::Follow(platform::Node* node) {
    followTransform = node ? node->Ref() : platform::NodeRef{};
    // Speed left over from the previous drag would throw the new card off.
    followVelocity = {};
}

void SmoothMovementManager::Cancel(int id) {
    cardsOnMoving.erase(std::remove_if(cardsOnMoving.begin(), cardsOnMoving.end(),
                                       [id](const MovingObj& m) { return m.id == id; }),
                        cardsOnMoving.end());
}

bool SmoothMovementManager::IsFlying(int id) const {
    return std::any_of(cardsOnMoving.begin(), cardsOnMoving.end(),
                       [id](const MovingObj& m) { return m.id == id; });
}

void SmoothMovementManager::Update(double dtSeconds) {
    const float dt = static_cast<float>(dtSeconds);
    if (platform::Node* followed = followTransform.Get()) {
        if (platform::Node* anchor = followContTransform.Get())
            followed->SetWorldPosition(SmoothDamp(followed->WorldPosition(),
                                                  anchor->WorldPosition(), followVelocity,
                                                  followSpeed, dt));
    }
    for (std::size_t i = cardsOnMoving.size(); i-- > 0;) {
        if (!cardsOnMoving[i].target || !cardsOnMoving[i].destination)
            cardsOnMoving.erase(cardsOnMoving.begin() + static_cast<std::ptrdiff_t>(i));
    }
    for (std::size_t i = cardsOnMoving.size(); i-- > 0;) {
        // A landing run in this loop may cancel or clear other flights, so the index is checked
        // again each round.
        if (i >= cardsOnMoving.size())
            continue;
        MovingObj& m = cardsOnMoving[i];
        platform::Node* node = m.target.Get();
        platform::Node* dest = m.destination.Get();
        if (!node || !dest)
            continue;
        // Worked out anew each frame, because the destination may itself be moving.
        const platform::Vec2 goal = dest->TransformPoint(m.offset);
        const platform::Vec2 next =
            SmoothDamp(node->WorldPosition(), goal, m.velocity, smoothTimeMove, dt);
        if (platform::Distance(next, goal) < distMove) {
            node->SetWorldPosition(goal);
            // The landing is moved out and the flight erased before the call, because the callback
            // may change the list and leave m dangling.
            std::function<void()> landing = std::move(m.onFinish);
            cardsOnMoving.erase(cardsOnMoving.begin() + static_cast<std::ptrdiff_t>(i));
            if (landing)
                landing();
        } else {
            node->SetWorldPosition(next);
        }
    }
}

} // namespace table
