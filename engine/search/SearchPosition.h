#pragma once
// A table position handed to the search solver, in the engine's own terms.

#include <array>
#include <vector>

#include "engine/search/SearchCard.h"

namespace SolitaireEngine::Search {

/// A full-information table position: every card's place and face.
struct SearchPosition {
    /// Card ids of each tableau pile (-105 .. -111), bottom to top.
    std::array<std::vector<int>, kPileCount> tableau;
    /// How many cards at the bottom of each tableau pile are face down.
    std::array<int, kPileCount> faceDown{};
    /// The deck pile as the engine keeps it: face-down stock first (index 0 is drawn next),
    /// then the face-up waste in the order it was drawn (the last card is the waste top).
    std::vector<int> deck;
    /// How many cards at the end of `deck` are face up (the waste).
    int wasteCount = 0;
    /// Top rank on the foundation of each suit, 0 when empty.
    std::array<int, kSuitCount> foundation{};

    /// The position dealt from 52 ids in dealing order: tableau piles left to right, each
    /// bottom to top (1 + 2 + ... + 7 cards), then the deck from the card drawn first.
    /// Throws std::invalid_argument unless the ids are 1..52, each once.
    static SearchPosition FromDeal(const std::vector<int>& dealIds);

    /// Throws std::invalid_argument unless every card lies in exactly one place, the
    /// foundations hold exactly the cards below their tops and the counts are in range.
    void Validate() const;
};

} // namespace SolitaireEngine::Search
