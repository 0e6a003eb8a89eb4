#pragma once
// The engine side of every command: what the commands ask of the card engine,
// implemented by the stage manager over the current deal.

namespace game {

/// Engine-side target of the command halves whose names carry "Solit".
class IManagerBaseCommands {
public:
    virtual ~IManagerBaseCommands() = default;
    /// Moves card idFrom, with every card lying on it, onto idTo (a card or a pile base).
    virtual void Move(int idFrom, int idTo) = 0;
    /// Flips the face of card id.
    virtual void TurnCard(int id) = 0;
    /// Draws the next stock card onto the waste, face up.
    virtual void ShiftDeck() = 0;
    /// Puts the top waste card back on top of the stock, face down.
    virtual void UndoShiftDeck() = 0;
    /// false: the waste becomes the stock again (one recycle); true: the reverse.
    virtual void ReverseDeck(bool isOpenCard) = 0;
    /// Adds score (may be negative) to the game's score.
    virtual void Score(int score) = 0;
    /// Marks card id as already paid for reaching a foundation.
    virtual void SetThronCardMove(int id, bool isMoved) = 0;
    /// Marks card id as already paid for reaching a tableau pile.
    virtual void SetCommunityCardMove(int id, bool isMoved) = 0;
};

} // namespace game
