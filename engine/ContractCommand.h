#pragma once
// One recorded action: hints, recorded solutions and the stored solution text all speak in it.

namespace SolitaireEngine {

/// An action with the card concerned and its target (-1 when none).
class ContractCommand {
public:
    /// What happens; the numbers are the ones written in the solution text.
    enum class State : int {
        Nothing = 0,        ///< no action; skipped when replayed
        Move = 1,           ///< idFrom (with what lies on it) onto the base or top card idTo
        TurnCard = 2,       ///< idFrom turned face up (the card the next move uncovers)
        ShiftDeckOnece = 3, ///< draw one card
        ShiftDeckTwice = 4, ///< draw two cards
        ShiftDeckThird = 5, ///< draw three cards
        ReverseDeck = 6     ///< turn the waste over into the stock
    };

    /// (Nothing, -1, -1).
    ContractCommand() = default;
    /// (state, -1, -1).
    explicit ContractCommand(State state) : action(state) {}
    /// (state, idFrom, -1).
    ContractCommand(State state, int idFrom) : action(state), idFrom(idFrom) {}
    /// (state, idFrom, idTo).
    ContractCommand(State state, int idFrom, int idTo)
        : action(state), idFrom(idFrom), idTo(idTo) {}

    /// What happens.
    State Action() const { return action; }
    /// The card concerned, -1 when none.
    int IdFrom() const { return idFrom; }
    /// The target pile base or card, -1 when none.
    int IdTo() const { return idTo; }
    /// An equal record.
    ContractCommand Copy() const { return *this; }

    /// Equal when all three fields are.
    bool operator==(const ContractCommand&) const = default;

private:
    State action = State::Nothing;
    int idFrom = -1;
    int idTo = -1;
};

} // namespace SolitaireEngine
