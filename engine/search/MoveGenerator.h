#pragma once
// Lists the moves worth trying from a search state, most promising first.

#include <cstdint>

#include "engine/search/SearchMove.h"
#include "engine/search/SearchRules.h"
#include "engine/search/SearchState.h"

namespace SolitaireEngine::Search {

/// The order in which kinds of moves are tried: higher scores first. Orders only change how
/// soon a win is found, never which positions can be reached.
struct MoveOrder {
    int homeFromTableau = 100; ///< a tableau top to its foundation
    int homeFromDeck = 95;     ///< a deck card to its foundation
    int uncover = 80;          ///< a run that uncovers a face-down card (plus the hidden count)
    int deckToTableau = 60;    ///< a deck card onto the tableau
    int emptyPile = 50;        ///< a whole pile onto another, to free a place for a king
    int swap = 20;             ///< a run off a face-up card
    int fromHome = 10;         ///< a foundation top back to the tableau
    int recycle = 0;           ///< taken off a deck move that turns the waste over first
    int drawnOver = 0;         ///< taken off a deck move in the last pass per card it draws over
};

/// Move generation with the solver's pruning rules, each of which keeps some winning line
/// whenever there is one:
/// - a card that can go home and will never be missed there goes home at once (FindForced);
/// - a king already at the bottom of a pile never moves to an empty pile, and kings only go
///   to the leftmost empty pile (empty piles are alike);
/// - a move whose only gain is a new place to build on (a foundation card back down, a whole
///   pile moved to free a place for a king, a run moved off a face-up card, and, drawing one
///   at a time with no recycle limit, a deck card onto the tableau) is made only when some
///   card could be built there at once: such a move only takes options away until then, so
///   any line that makes it earlier can make it just before it is used. Cards on the
///   foundations are the exception: one may only come back onto another that came back
///   before it, so a card whose possible guest is still home (and not safe there) may come
///   back too;
/// - after a foundation card comes back, the next move builds on it or brings down another
///   such card (HostOf);
/// - with no recycle limit, after a deck card goes to the tableau, the next move builds on
///   it, brings down another card to build on, or (unless every deck card is always in
///   reach) takes another deck card: the moves in between that leave the deck alone could
///   all have come before it, with the card still where it was in the deck. (The same holds
///   under a limit, but there the positions it keys apart cost more than it saves.)
class MoveGenerator {
public:
    /// Room a caller must provide for one call of Generate.
    static constexpr int kMaxMoves = 224;

    /// A generator for the given rules.
    explicit MoveGenerator(const SearchRules& rules)
        : rules_(rules), unlimited_(rules.recycleLimit == SearchRules::kUnlimited),
          deckAlwaysInReach_(rules.drawCount == 1 && unlimited_),
          deckHostsWait_(unlimited_ && !deckAlwaysInReach_) {}

    /// Sets the order in which moves are listed.
    void SetOrder(const MoveOrder& order) { order_ = order; }

    /// Writes the moves of `state` worth trying to `out`, best first, and returns how many.
    /// A `host` card (not 0) is one the move before brought down only to build on (see
    /// HostOf): then only the moves that build on it are worth trying, and those that bring
    /// down another card to build on (which the guest may have to wait for).
    int Generate(const SearchState& state, int recyclesUsed, SearchMove* out,
                 CardId host = 0) const;

    /// The card a move brings down that the next move should build on (a foundation card
    /// back to the tableau, or a deck card onto the tableau; see the class comment), or 0
    /// for a move after which anything may follow. `moved` is the card the move picked up
    /// (MoveUndo::card).
    CardId HostOf(const SearchMove& move, CardId moved) const {
        const bool hostOnly = move.kind == MoveKind::FoundationToTableau ||
                              (move.kind == MoveKind::DeckToTableau && unlimited_);
        return hostOnly ? moved : 0;
    }

    /// True, with the move, when a card can go home now that will never be missed there
    /// (see IsSafeHome): such a move is the only one worth trying.
    bool FindForced(const SearchState& state, SearchMove& move) const;

    /// True when `card`, if it went home now, could never be needed on the tableau again:
    /// an ace or a two, or a card whose possible guests (both cards of the other colour one
    /// rank lower) and their own guests' partner are already home.
    static bool IsSafeHome(const SearchState& state, CardId card);

    /// True when a card of `suit` and `rank` could never be missed on the tableau once home,
    /// with the other foundations as they stand.
    static bool IsSafeRank(const SearchState& state, int suit, int rank);

private:
    // Cards that can be picked up now (face-up tableau cards, foundation tops, deck cards
    // in reach) as a bit per id; `deckReach` gets two bits per deck index: reachable
    // without a recycle (bit 0) or only after one (bit 1).
    std::uint64_t Reachable(const SearchState& state, int recyclesUsed,
                            std::uint64_t& deckReach) const;
    int GenerateOnto(const SearchState& state, int recyclesUsed, SearchMove* out,
                     CardId host) const;
    SearchRules rules_;
    MoveOrder order_;
    bool unlimited_ = false;         // no recycle limit
    bool deckAlwaysInReach_ = false; // one card drawn at a time, no recycle limit
    bool deckHostsWait_ = false;     // a deck card to the tableau hosts the next move, and
                                     // deck moves may come in between (three at a time)
};

} // namespace SolitaireEngine::Search
