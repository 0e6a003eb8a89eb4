#pragma once
// One playing card: its id, rank, suit, face and the two "already paid" score flags.

#include <string>

namespace SolitaireEngine::Model {

/// A plain card value; piles own their cards and every transfer stores a copy.
class Card {
public:
    /// Suits up to this one are red (0 hearts, 1 diamonds).
    static constexpr int RED_SUIT_RANGE = 1;
    /// Rank of an ace.
    static constexpr int ACE = 1;
    /// Rank of a king.
    static constexpr int KING = 13;

    /// A placeholder card: id, rank and suit -1, face down.
    Card() = default;
    /// A face-down card with both score flags cleared.
    Card(int id, int rank, int suit) : id(id), rank(rank), suit(suit) {}
    /// A card with the given face and both score flags cleared.
    Card(int id, int rank, int suit, bool isOpened)
        : id(id), rank(rank), suit(suit), isOpened(isOpened) {}
    /// A card with all six fields given.
    Card(int id, int rank, int suit, bool isOpened, bool isMovedToCommunity, bool isMovedToThron)
        : id(id), rank(rank), suit(suit), isOpened(isOpened),
          isMovedToCommunity(isMovedToCommunity), isMovedToThron(isMovedToThron) {}

    /// Card id 1..52 (suit * 13 + rank).
    int Id() const { return id; }
    /// Sets the card id.
    void SetId(int value) { id = value; }
    /// Rank 1 (ace) .. 13 (king).
    int Rank() const { return rank; }
    /// Sets the rank.
    void SetRank(int value) { rank = value; }
    /// Suit 0 hearts, 1 diamonds, 2 clubs, 3 spades.
    int Suit() const { return suit; }
    /// Sets the suit.
    void SetSuit(int value) { suit = value; }
    /// True when the card lies face up.
    bool IsOpened() const { return isOpened; }
    /// Turns the card face up (true) or face down.
    void SetIsOpened(bool value) { isOpened = value; }
    /// True once the card has been paid for reaching a tableau pile.
    bool IsPayedForCommunity() const { return isMovedToCommunity; }
    /// Sets the tableau score flag.
    void SetIsPayedForCommunity(bool value) { isMovedToCommunity = value; }
    /// True once the card has been paid for reaching a foundation.
    bool IsPayedForThron() const { return isMovedToThron; }
    /// Sets the foundation score flag.
    void SetIsPayedForThron(bool value) { isMovedToThron = value; }

    /// True for hearts and diamonds.
    bool IsRed() const { return suit <= RED_SUIT_RANGE; }
    /// True for an ace.
    bool IsAce() const { return rank == ACE; }
    /// True for a king.
    bool IsKing() const { return rank == KING; }

    /// Overwrites id, rank, suit and face; the score flags stay.
    void SetCard(int newId, int newRank, int newSuit, bool newIsOpened);
    /// A new card equal to this one in all six fields.
    Card Copy() const { return *this; }
    /// Debug text: "[Card: Id=.., Rank=.., Suit=.., IsOpened=True, IsRed=.., IsAce=.., IsKing=..]".
    std::string ToString() const;

    /// Equal when all six fields are.
    bool operator==(const Card&) const = default;

private:
    int id = -1;
    int rank = -1;
    int suit = -1;
    bool isOpened = false;
    bool isMovedToCommunity = false;
    bool isMovedToThron = false;
};

} // namespace SolitaireEngine::Model
