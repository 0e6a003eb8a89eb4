#pragma once
// One move of the search: a small value type applied and reverted in place.

#include <cstdint>

namespace SolitaireEngine::Search {

/// What a move does.
enum class MoveKind : std::uint8_t {
    TableauToFoundation, ///< top card of pile `from` to its foundation
    TableauToTableau,    ///< the top `count` cards of pile `from` onto pile `to`
    DeckToFoundation,    ///< deck card at index `from` (drawn to the waste top first) to its
                         ///< foundation
    DeckToTableau,       ///< deck card at index `from` (drawn first) onto pile `to`
    FoundationToTableau, ///< top card of the foundation of suit `from` onto pile `to`
};

/// A move; deck moves include the draws (and at most one recycle) that bring the card up.
struct SearchMove {
    MoveKind kind = MoveKind::TableauToFoundation; ///< what happens
    std::uint8_t from = 0;                         ///< source pile, deck index or suit
    std::uint8_t to = 0;                           ///< target pile (tableau targets)
    std::uint8_t count = 1;                        ///< cards moved (tableau to tableau)
    std::uint8_t recycle = 0; ///< 1 when a deck move turns the waste over first
};

/// What a move changed besides the cards themselves, so that it can be reverted.
struct MoveUndo {
    std::uint8_t cursor = 0;      ///< deck cursor before the move
    std::uint8_t flipped = 0;     ///< 1 when the move turned up the card it uncovered
    std::uint8_t card = 0;        ///< the card the move picked up
    std::uint64_t fromKey = 0;    ///< hash of the source pile before the move (tableau sources)
    std::uint64_t toKey = 0;      ///< hash of the target pile before the move (tableau targets)
    std::uint64_t tableauKey = 0; ///< sum of the pile hashes before the move
    std::uint64_t fromRaw = 0;    ///< unmixed hash of the source pile before the move
    std::uint64_t toRaw = 0;      ///< unmixed hash of the target pile before the move
};

/// The hashes a move gave the piles it changed, kept so that the same move made again from
/// the same position need not hash them again.
struct MoveKeys {
    std::uint64_t from = 0; ///< hash of the source pile after the move (tableau sources)
    std::uint64_t to = 0;   ///< hash of the target pile after the move (tableau targets)
};

} // namespace SolitaireEngine::Search
