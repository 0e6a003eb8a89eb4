#pragma once
// Compact card helpers for the search solver: a card is its engine id (suit x 13 + rank).

#include <cstdint>

namespace SolitaireEngine::Search {

/// A card id 1..52 in one byte; 0 means no card.
using CardId = std::uint8_t;

/// Number of tableau piles.
constexpr int kPileCount = 7;
/// Number of foundations (one per suit).
constexpr int kSuitCount = 4;
/// Cards in a full pack.
constexpr int kCardCount = 52;
/// Longest possible tableau pile: six face-down cards under a king-to-ace run.
constexpr int kMaxPileCards = 20;
/// Cards left in the deck after dealing the tableau.
constexpr int kMaxDeckCards = 24;

/// Rank and suit of every card id, looked up instead of divided out in the search's inner
/// loops (ids are read modulo 64, so any id stays inside the table).
struct CardFacts {
    std::uint8_t rank[64] = {}; ///< 1 (ace) .. 13 (king); 0 for no card
    std::uint8_t suit[64] = {}; ///< 0..3
};
/// The facts of ids 1..52 (and 0, no card, as rank 0 of suit 0).
inline constexpr CardFacts kCardFacts = [] {
    CardFacts facts;
    for (int id = 1; id <= kCardCount; ++id) {
        facts.rank[id] = static_cast<std::uint8_t>((id - 1) % 13 + 1);
        facts.suit[id] = static_cast<std::uint8_t>((id - 1) / 13);
    }
    return facts;
}();

/// Rank 1 (ace) .. 13 (king) of a card id.
constexpr int RankOf(int id) {
    return kCardFacts.rank[id & 63];
}
/// Suit 0..3 of a card id.
constexpr int SuitOf(int id) {
    return kCardFacts.suit[id & 63];
}
/// Suits 0 and 1 are red.
constexpr bool IsRedSuit(int suit) {
    return suit <= 1;
}
/// True when the card is red.
constexpr bool IsRedCard(int id) {
    return IsRedSuit(SuitOf(id));
}
/// Card id from suit and rank.
constexpr int CardIdOf(int suit, int rank) {
    return suit * 13 + rank;
}
/// True when `upper` may lie on `lower` on a tableau pile.
constexpr bool CanStack(int upper, int lower) {
    return RankOf(lower) == RankOf(upper) + 1 && IsRedCard(lower) != IsRedCard(upper);
}

/// Engine id of the foundation that takes a suit (suit 1 -> -101, 0 -> -102, 2 -> -103, 3 -> -104).
constexpr int FoundationPileId(int suit) {
    constexpr int ids[kSuitCount] = {-102, -101, -103, -104};
    return ids[suit];
}
/// Engine id of tableau pile 0..6 (-105 .. -111).
constexpr int TableauPileId(int pile) {
    return -105 - pile;
}

} // namespace SolitaireEngine::Search
