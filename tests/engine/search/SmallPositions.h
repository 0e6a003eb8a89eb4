#pragma once
// Test helper: small random positions that the exhaustive checker of BruteForce.h can decide.

#include <algorithm>
#include <random>
#include <vector>

#include "engine/search/SearchCard.h"
#include "engine/search/SearchPosition.h"

namespace SearchTest {

// A position with a few cards of each suit still in play (the rest home), spread over the
// tableau (some face down, tops face up, now and then a built run) and the deck.
inline SolitaireEngine::Search::SearchPosition RandomSmallPosition(std::mt19937& random) {
    using namespace SolitaireEngine::Search;
    constexpr int kMaxInPlay = 11;
    auto uniform = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    SearchPosition position;
    std::vector<int> inPlay;
    int left = 0;
    for (int suit = 0; suit < kSuitCount; ++suit) {
        // Mostly red cards in play: they cannot build on one another, so piles get stuck.
        position.foundation[suit] = IsRedSuit(suit) ? uniform(3, 12) : uniform(9, 13);
        left += 13 - position.foundation[suit];
    }
    // Few enough cards for the exhaustive search.
    while (left > kMaxInPlay) {
        const int suit = uniform(0, kSuitCount - 1);
        if (position.foundation[suit] < 13) {
            ++position.foundation[suit];
            --left;
        }
    }
    for (int suit = 0; suit < kSuitCount; ++suit) {
        for (int rank = position.foundation[suit] + 1; rank <= 13; ++rank) {
            inPlay.push_back(CardIdOf(suit, rank));
        }
    }
    std::shuffle(inPlay.begin(), inPlay.end(), random);
    const int deckSize = uniform(0, std::min<int>(5, static_cast<int>(inPlay.size())));
    position.deck.assign(inPlay.begin(), inPlay.begin() + deckSize);
    // A few tall piles: cards lie face down under one another and can get stuck.
    const int used = uniform(2, kPileCount);
    for (std::size_t i = static_cast<std::size_t>(deckSize); i < inPlay.size(); ++i) {
        position.tableau[static_cast<std::size_t>(uniform(0, used - 1))].push_back(inPlay[i]);
    }
    for (int pile = 0; pile < kPileCount; ++pile) {
        auto& cards = position.tableau[pile];
        if (cards.empty()) {
            continue;
        }
        // Face up from the top down as far as the cards happen to build a run.
        int down = static_cast<int>(cards.size()) - 1;
        while (down > 0 && CanStack(cards[down], cards[down - 1]) && uniform(0, 1)) {
            --down;
        }
        position.faceDown[pile] = down;
    }
    return position;
}

// The same with more of the cards in the deck (tableau tops taken into it, the card below
// turned up) and some of the deck already drawn to the waste.
inline SolitaireEngine::Search::SearchPosition RandomSmallPositionWithWaste(std::mt19937& random) {
    using namespace SolitaireEngine::Search;
    auto uniform = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    SearchPosition position = RandomSmallPosition(random);
    const int wanted = uniform(3, 8);
    for (int tries = 0; tries < 40 && static_cast<int>(position.deck.size()) < wanted; ++tries) {
        auto& cards = position.tableau[static_cast<std::size_t>(uniform(0, kPileCount - 1))];
        if (cards.empty()) {
            continue;
        }
        const int top = cards.back();
        cards.pop_back();
        const int at = uniform(0, static_cast<int>(position.deck.size()));
        position.deck.insert(position.deck.begin() + at, top);
    }
    for (int pile = 0; pile < kPileCount; ++pile) {
        const int size = static_cast<int>(position.tableau[pile].size());
        position.faceDown[pile] = std::min(position.faceDown[pile], size > 0 ? size - 1 : 0);
    }
    position.wasteCount = uniform(0, static_cast<int>(position.deck.size()));
    return position;
}

} // namespace SearchTest
