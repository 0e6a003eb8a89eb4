#pragma once
// Test helper: builds search positions from short card literals such as "KH QH | JC".
// Ranks A 2..9 T J Q K; suits H (0), D (1), C (2), S (3). In a pile, cards before "|" are
// face down. Cards named nowhere are taken to be on their foundations.

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/search/SearchCard.h"
#include "engine/search/SearchPosition.h"

namespace SearchTest {

/// Card id of a literal such as "TH".
inline int CardOf(const std::string& text) {
    const std::string ranks = "A23456789TJQK";
    const std::string suits = "HDCS";
    const auto rank = ranks.find(text.at(0));
    const auto suit = suits.find(text.at(1));
    if (text.size() != 2 || rank == std::string::npos || suit == std::string::npos) {
        throw std::invalid_argument("bad card literal " + text);
    }
    return SolitaireEngine::Search::CardIdOf(static_cast<int>(suit), static_cast<int>(rank) + 1);
}

/// Card ids of a space-separated list of literals.
inline std::vector<int> CardsOf(const std::string& text) {
    std::vector<int> ids;
    std::istringstream in(text);
    for (std::string word; in >> word;) {
        ids.push_back(CardOf(word));
    }
    return ids;
}

/// A position from seven pile literals and the deck in drawing order (all face down).
inline SolitaireEngine::Search::SearchPosition PositionOf(const std::vector<std::string>& piles,
                                                          const std::string& deck) {
    using namespace SolitaireEngine::Search;
    SearchPosition position;
    std::vector<bool> onTable(kCardCount + 1, false);
    for (std::size_t p = 0; p < piles.size(); ++p) {
        const auto bar = piles[p].find('|');
        const std::string down = bar == std::string::npos ? "" : piles[p].substr(0, bar);
        const std::string up = bar == std::string::npos ? piles[p] : piles[p].substr(bar + 1);
        for (int id : CardsOf(down)) {
            position.tableau[p].push_back(id);
        }
        position.faceDown[p] = static_cast<int>(position.tableau[p].size());
        for (int id : CardsOf(up)) {
            position.tableau[p].push_back(id);
        }
    }
    position.deck = CardsOf(deck);
    for (const auto& pile : position.tableau) {
        for (int id : pile) {
            onTable[id] = true;
        }
    }
    for (int id : position.deck) {
        onTable[id] = true;
    }
    for (int suit = 0; suit < kSuitCount; ++suit) {
        while (position.foundation[suit] < 13 &&
               !onTable[CardIdOf(suit, position.foundation[suit] + 1)]) {
            ++position.foundation[suit];
        }
    }
    position.Validate();
    return position;
}

/// 52 ids in dealing order from seven pile literals (bottom to top) and the deck.
inline std::vector<int> DealOf(const std::vector<std::string>& piles, const std::string& deck) {
    std::vector<int> ids;
    for (const auto& pile : piles) {
        for (int id : CardsOf(pile)) {
            ids.push_back(id);
        }
    }
    for (int id : CardsOf(deck)) {
        ids.push_back(id);
    }
    return ids;
}

} // namespace SearchTest
