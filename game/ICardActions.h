#pragma once
// The player's touches on the table, as the table view reports them to the game.

#include "game/IDraggedCard.h"

#include <vector>

namespace game {

/// Receiver of the table's card input (the stage manager).
class ICardActions {
public:
    virtual ~ICardActions() = default;
    /// A face-up card id lying on the view item parent_id was tapped.
    virtual void OnClickCard(int id, int parent_id) = 0;
    /// The dragged card id, taken from parent_id, was released near near_ids (nearest first).
    virtual void OnDropCard(int id, int parent_id, const std::vector<int>& near_ids,
                            const IDraggedCard* cardItem) = 0;
    /// The stock was tapped while it holds cards.
    virtual void OnClickDeck() = 0;
    /// The stock was tapped while it is empty.
    virtual void OnTurnDeck() = 0;
    /// Any touch on the table began.
    virtual void OnClickAnywhere() = 0;
};

} // namespace game
