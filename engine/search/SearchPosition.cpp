/*
 * Builds a table position from a dealt pack and checks that a position is whole. FromDeal places
 * the cards and ends with Validate, so it returns only positions that passed. Validate marks the
 * cards found in the piles and the deck, then compares those marks with the foundation ranks; its
 * checks go through Require, which throws on the first failure.
 */
#include "engine/search/SearchPosition.h"

#include <stdexcept>
#include <string>

namespace SolitaireEngine::Search {

namespace {

void Require(bool condition, const std::string& message) {
    if (!condition) {
        throw std::invalid_argument("search position: " + message);
    }
}

} // namespace

SearchPosition SearchPosition::FromDeal(const std::vector<int>& dealIds) {
    // Has to come first: the loops below index dealIds without a check of their own.
    Require(dealIds.size() == kCardCount,
            "a deal needs 52 cards, got " + std::to_string(dealIds.size()));
    SearchPosition position;
    std::size_t next = 0;
    for (int pile = 0; pile < kPileCount; ++pile) {
        for (int i = 0; i <= pile; ++i) {
            position.tableau[pile].push_back(dealIds[next++]);
        }
        position.faceDown[pile] = pile;
    }
    // The piles took 28 cards, so 24 are left, all face down because wasteCount stays 0.
    position.deck.assign(dealIds.begin() + static_cast<std::ptrdiff_t>(next), dealIds.end());
    position.Validate();
    return position;
}

void SearchPosition::Validate() const {
    std::array<int, kCardCount + 1> seen{};
    auto mark = [&seen](int id) {
        // The range is checked before id is used as an index into seen.
        Require(id >= 1 && id <= kCardCount, "card id out of range: " + std::to_string(id));
        Require(seen[id] == 0, "card " + std::to_string(id) + " lies in two places");
        seen[id] = 1;
    };
    for (int pile = 0; pile < kPileCount; ++pile) {
        const auto& cards = tableau[pile];
        Require(cards.size() <= kMaxPileCards, "tableau pile too long");
        Require(faceDown[pile] >= 0 &&
                    (faceDown[pile] < static_cast<int>(cards.size()) || faceDown[pile] == 0),
                "a tableau pile needs a face-up top card");
        for (int id : cards) {
            mark(id);
        }
    }
    Require(deck.size() <= kMaxDeckCards, "deck too long");
    Require(wasteCount >= 0 && wasteCount <= static_cast<int>(deck.size()), "bad waste count");
    for (int id : deck) {
        mark(id);
    }
    for (int suit = 0; suit < kSuitCount; ++suit) {
        Require(foundation[suit] >= 0 && foundation[suit] <= 13, "foundation rank out of range");
        for (int rank = 1; rank <= 13; ++rank) {
            const int id = CardIdOf(suit, rank);
            const bool home = rank <= foundation[suit];
            // A card must be in exactly one of the two places: with foundation rank 3, ranks 1 to
            // 3 must be unmarked and 4 to 13 marked. This finds missing cards, which mark cannot.
            Require(home != (seen[id] == 1),
                    "card " + std::to_string(id) +
                        (home ? " is both on its foundation and on the table"
                              : " is missing from the table"));
        }
    }
}

} // namespace SolitaireEngine::Search
