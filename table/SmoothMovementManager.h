#pragma once
// Card flights and drag following. Each flying card eases towards a point of
// its destination node every frame (a critically damped step, so it starts
// fast and settles without overshoot) and reports its landing; a dragged card
// trails the touch marker the same way.

#include "game/ICardMotion.h"
#include "game/Speed.h"
#include "platform/scene/Component.h"
#include "platform/scene/NodeRef.h"
#include "platform/scene/Vec2.h"

#include <functional>
#include <vector>

namespace table {

/// One flight.
struct MovingObj {
    int id = 0;                     ///< the card id
    platform::NodeRef target;       ///< the flying node
    platform::NodeRef destination;  ///< the node it flies to
    platform::Vec2 velocity{};      ///< smoothing state
    platform::Vec2 offset{};        ///< the landing point in the destination's local units
    std::function<void()> onFinish; ///< runs on landing
};

/// One critically damped smoothing step of a point towards a goal (no speed limit).
platform::Vec2 SmoothDamp(platform::Vec2 current, platform::Vec2 goal, platform::Vec2& velocity,
                          float smoothTime, float dt);

/// The one flight manager of the table.
class SmoothMovementManager : public platform::ComponentOf<SmoothMovementManager>,
                              public game::ICardMotion {
public:
    platform::NodeRef followContTransform; ///< the follow anchor (the table's touch marker)
    float smoothTimeMove = 10.0f;          ///< smoothing time of flights now in use (s)
    float distMove = 5.0f;                 ///< landing distance (world units)
    game::Speed currentSpeedType = game::Speed::Move; ///< the profile now in use
    float speedDeal = 0.07f;              ///< dealing: 28 cards 0.03 s apart still read as a deal
    float speedDeck = 0.08f;              ///< a draw from the stock
    float speedMove = 0.08f;              ///< a tap or a drop
    float speedUndo = 0.08f;              ///< undo
    float speedHint = 0.16f;              ///< a hint flight, slow enough to follow
    float speedAutoComplete = 0.06f;      ///< auto-finish
    float speedSolution1x = 0.18f;        ///< solution playback at 1x
    float speedSolution2x = 0.10f;        ///< at 2x
    float speedSolution3x = 0.05f;        ///< at 3x
    std::vector<MovingObj> cardsOnMoving; ///< flights in progress, in start order
    platform::NodeRef followTransform;    ///< the node being dragged (empty: none)
    float followSpeed = 0.05f;            ///< smoothing time of drag following (s)
    platform::Vec2 followVelocity{};      ///< smoothing state of drag following

    /// The smoothing time of a profile.
    float ProfileTime(game::Speed speed) const;

    void SetMovingSpeed(game::Speed speed) override;
    game::Speed CurrentSpeed() const override { return currentSpeedType; }
    bool isMoving() const override { return !cardsOnMoving.empty(); }
    /// Runs every flight's landing in start order without moving the cards, then forgets them.
    void ClearAllMoves() override;

    /// Starts a flight of selectedCard towards destinationCard's point offset. A card already
    /// flying keeps its flight but takes over the new destination, offset and landing.
    void Move(int id, platform::Node& selectedCard, platform::Node& destinationCard,
              platform::Vec2 offset, std::function<void()> onFight);
    /// Lets node trail the follow anchor (null: stop following).
    void Follow(platform::Node* node);
    /// Forgets a card's flight without its landing (the card was placed some other way).
    void Cancel(int id);
    /// True when a card id is flying.
    bool IsFlying(int id) const;

    void Update(double dt) override;
    void OnCloned(const platform::CloneMap& map) override;
};

} // namespace table
