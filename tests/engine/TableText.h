#pragma once
// Tables for tests written as short card literals: "7H" is the seven of hearts face up,
// "(7H)" face down; suits H 0, D 1, C 2, S 3. Piles are listed bottom card first, the deck
// from index 0 (the next card to draw).

#include <array>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Data.h"

namespace enginetest {

using SolitaireEngine::Model::Card;
using SolitaireEngine::Model::Conteiner;
using SolitaireEngine::Model::Data;

/// Card id of a literal such as "10S" (face ignored).
inline int Id(std::string token) {
    if (!token.empty() && token.front() == '(') {
        token = token.substr(1, token.size() - 2);
    }
    const std::string ranks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    const std::string suits = "HDCS";
    std::string rank = token.substr(0, token.size() - 1);
    auto suit = suits.find(token.back());
    for (int r = 0; r < 13; ++r) {
        if (ranks[r] == rank && suit != std::string::npos) {
            return static_cast<int>(suit) * 13 + r + 1;
        }
    }
    throw std::invalid_argument("bad card literal " + token);
}

/// The card of a literal, with its face.
inline Card CardOf(const std::string& token) {
    int id = Id(token);
    return Card(id, (id - 1) % 13 + 1, (id - 1) / 13, token.front() != '(');
}

/// The cards of a space-separated list of literals.
inline std::vector<Card> CardsOf(const std::string& text) {
    std::vector<Card> cards;
    std::istringstream in(text);
    for (std::string token; in >> token;) {
        cards.push_back(CardOf(token));
    }
    return cards;
}

/// A table from its deck, its foundations (holder order -101..-104: D, H, C, S) and its seven
/// tableau piles; cards not named are simply not on the table.
inline Data MakeTable(const std::string& deck, const std::array<std::string, 4>& thron,
                      const std::array<std::string, 7>& community) {
    Data::HolderArray holder;
    holder[0] = Conteiner(Data::DECK_PIVOT, CardsOf(deck));
    for (std::size_t i = 0; i < 4; ++i) {
        holder[1 + i] = Conteiner(Data::THRON_PIVOTS[i], CardsOf(thron[i]));
    }
    for (std::size_t i = 0; i < 7; ++i) {
        holder[5 + i] = Conteiner(Data::COMMUNITY_PIVOTS[i], CardsOf(community[i]));
    }
    return Data(holder);
}

/// A table with only tableau piles.
inline Data TableauOnly(const std::array<std::string, 7>& community) {
    return MakeTable("", {"", "", "", ""}, community);
}

} // namespace enginetest
