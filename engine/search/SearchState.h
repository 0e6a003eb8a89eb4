#pragma once
// The search solver's compact table, changed in place by make/undo.

#include <array>
#include <cstdint>

#include "engine/search/SearchCard.h"
#include "engine/search/SearchMove.h"
#include "engine/search/SearchPosition.h"

namespace SolitaireEngine::Search {

/// The table in a few hundred bytes. The deck is kept as one array in cycle order: the
/// waste from its bottom to its top (indices below `cursor`), then the stock in drawing
/// order. Drawing only moves the cursor; turning the waste over sets it back to 0.
class SearchState {
public:
    /// The position as a compact state (the position is validated first).
    static SearchState FromPosition(const SearchPosition& position);

    /// Plays a move the generator produced; returns what Revert needs. `known`, when given,
    /// holds the pile hashes the same move gave from this same position (KeysAfter).
    MoveUndo Apply(const SearchMove& move, const MoveKeys* known = nullptr);
    /// The hashes of the piles the move just applied changed.
    MoveKeys KeysAfter(const SearchMove& move) const;
    /// Takes back the move last applied.
    void Revert(const SearchMove& move, const MoveUndo& undo);

    /// The card a move picks up (the lowest card of a tableau run).
    CardId MovedCard(const SearchMove& move) const;

    /// A hash of the position that ignores the order of the tableau piles (piles with the
    /// same cards are interchangeable) and, when `withCursor` is false, the deck cursor.
    std::uint64_t Hash(bool withCursor) const { return HashWith(withCursor ? cursor : -1); }

    /// The same hash with `cursorKey` standing for the deck cursor (-1: no cursor), for
    /// callers that know several cursors to be alike.
    std::uint64_t HashWith(int cursorKey) const;

    /// True when all 52 cards are on the foundations.
    bool IsWon() const { return homeCount == kCardCount; }

    /// The position in engine terms (for replay and checks).
    SearchPosition ToPosition() const;

    std::array<std::array<CardId, kMaxPileCards>, kPileCount> piles{}; ///< cards, bottom first
    std::array<std::uint8_t, kPileCount> counts{};                     ///< cards per pile
    std::array<std::uint8_t, kPileCount> downs{};      ///< face-down cards at each pile's bottom
    std::array<std::uint8_t, kSuitCount> foundation{}; ///< top rank per suit
    std::array<CardId, kMaxDeckCards> deck{};          ///< waste bottom..top, then stock
    std::uint8_t deckCount = 0;                        ///< cards in stock and waste
    std::uint8_t cursor = 0;                           ///< waste size; deck[cursor - 1] is its top
    std::uint8_t homeCount = 0;                        ///< cards on the foundations
    std::uint64_t deckMask = 0;                        ///< bit per card id still in the deck
    std::uint64_t faceUpMask = 0; ///< bit per card id lying face up on the tableau
    std::array<std::uint64_t, kPileCount> pileKeys{}; ///< hash of each pile, kept up to date
    std::uint64_t tableauKey = 0;                     ///< sum of the pile hashes
    /// Each pile's hash before its last mixing step, a polynomial in its face-up cards that
    /// moves update by arithmetic instead of going over the pile again.
    std::array<std::uint64_t, kPileCount> pileRaws{};

    /// Top card of a pile, 0 when the pile is empty.
    CardId Top(int pile) const { return counts[pile] ? piles[pile][counts[pile] - 1] : 0; }

private:
    std::uint64_t PileRaw(int pile) const;
    std::uint64_t TurnedUpRaw(int pile) const;
    void Rekey(int pile);
    void Rekey(int pile, std::uint64_t raw, const MoveKeys* known, bool source);
    void RemoveDeckCard(int index);
    void InsertDeckCard(int index, CardId card);
    void TurnUpAfterTake(int pile, MoveUndo& undo);
};

} // namespace SolitaireEngine::Search
