#pragma once
// One card of the current table as the debugging screen lists it.

namespace SolitaireEngine {

/// A card with its zone (0 deck, 1 foundation, 2 tableau) and place in that zone.
struct IDebugCardInfo {
    int id = -1;               ///< card id
    bool isOpen = false;       ///< face up
    int rank = -1;             ///< rank 1..13
    int suit = -1;             ///< suit 0..3
    int zone = -1;             ///< 0 deck, 1 foundation, 2 tableau pile
    int zoneIndex = -1;        ///< deck: face (0/1); foundation 0..3; tableau pile 0..6
    int cardIndexInStack = -1; ///< deck: index in its run of equal faces; else index in pile
};

} // namespace SolitaireEngine
