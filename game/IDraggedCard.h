#pragma once
// What the game may ask about the card view the player is dragging.

namespace game {

/// What the game may ask about the card view being dragged.
class IDraggedCard {
public:
    virtual ~IDraggedCard() = default;
    /// A card lies on the dragged card.
    virtual bool HasChildCard() const = 0;
    /// The view or a node it sits inside carries the marker that refuses a dropped run.
    virtual bool HasCardHasChildMarker() const = 0;
};

} // namespace game
