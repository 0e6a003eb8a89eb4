/*
 * Overwrites a card's identity and face in place and prints a card as one line of debug text.
 */
#include "engine/Card.h"

#include <fmt/format.h>

namespace SolitaireEngine::Model {

namespace {
// Needed because fmt prints a bool in lower case, as true or false.
const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}
} // namespace

void Card::SetCard(int newId, int newRank, int newSuit, bool newIsOpened) {
    id = newId;
    rank = newRank;
    suit = newSuit;
    isOpened = newIsOpened;
}

std::string Card::ToString() const {
    return fmt::format(
        "[Card: Id={}, Rank={}, Suit={}, IsOpened={}, IsRed={}, IsAce={}, IsKing={}]", id, rank,
        suit, TrueFalse(isOpened), TrueFalse(IsRed()), TrueFalse(IsAce()), TrueFalse(IsKing()));
}

} // namespace SolitaireEngine::Model
