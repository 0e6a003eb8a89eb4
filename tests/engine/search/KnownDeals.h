#pragma once
// Test fixtures: hand-made deals whose answers are known without a solver.

#include <string>
#include <vector>

#include "engine/search/PositionText.h"

namespace SearchTest {

/// A full deal with the low cards in the deck in suit order and the high ones on the
/// tableau, each pile rising towards its bottom: it plays out in one pass, whatever the draw.
inline std::vector<int> SortedDeal() {
    return DealOf({"7C", "8D 7D", "9H 8H 7H", "KH QH JH TH", "KD QD JD TD 9D", "KC QC JC TC 9C 8C",
                   "KS QS JS TS 9S 8S 7S"},
                  "AH AD AC AS 2H 2D 2C 2S 3H 3D 3C 3S 4H 4D 4C 4S 5H 5D 5C 5S 6H 6D 6C 6S");
}

/// A full deal with no move at all: the aces and threes lie face down, the tops are the
/// twos and three fours, and nothing in the deck fits on them.
inline std::vector<int> StuckDeal() {
    return DealOf({"2H", "AH 2D", "AD AC 2C", "AS 3H 3D 2S", "3C 3S 5H 5D 4H", "5C 5S 6H 6D 6C 4D",
                   "6S 7H 7D 7C 7S 8H 4C"},
                  "4S 8D 8C 8S 9H 9D 9C 9S TH TD TC TS JH JD JC JS QH QD QC QS KH KD KC KS");
}

} // namespace SearchTest
