#pragma once
// The card events the per-card touch handler hands to the table view.

#include "platform/scene/Vec2.h"

namespace table {

class CardItem;

/// Receiver of one card's pointer events (the table view).
class ICardItemActions {
public:
    virtual ~ICardItemActions() = default;
    /// A finger went down on a card.
    virtual void pressByCard(CardItem* targetCard) = 0;
    /// The finger was lifted from the card without having dragged.
    virtual void clickByCard(CardItem* clicked) = 0;
    /// A drag began on the card.
    virtual void startDragCard(CardItem* clicked) = 0;
    /// The finger moved during a drag (world position).
    virtual void dragCard(platform::Vec2 position) = 0;
    /// The drag of the card ended.
    virtual void endDragCard(CardItem* clicked) = 0;
    /// A finger went down on the stock (the stock's own handler answers it).
    virtual void pressOnStock() = 0;
    /// Refuses a touch on a card by shaking it.
    virtual void ShakeCard(CardItem* card) = 0;
};

} // namespace table
