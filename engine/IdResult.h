#pragma once
// What a lookup of one id learns about it: which pile or card it names and where it lies.

#include "engine/Card.h"

namespace SolitaireEngine::Model {

/// Answer of Data::IdAnalizator.
struct IdResult {
    int id = -1;                    ///< the id asked about, once found
    bool isFind = false;            ///< names a foundation or tableau base, or a card
    bool isBase = false;            ///< a foundation or tableau pile id
    bool isInThronBase = false;     ///< a foundation id
    bool isInCommunityBase = false; ///< a tableau pile id
    bool isCard = false;            ///< a card on the table
    bool isInDeck = false;          ///< the card lies in the deck pile
    bool isInThron = false;         ///< the card lies on a foundation
    bool isInCommunity = false;     ///< the card lies on a tableau pile
    Card* card = nullptr;           ///< the card as stored in its pile (not a copy); null if none
    int conteinerIndex = -1;        ///< holder index of the pile (for a base: the pile itself)
    int elementIndex = -1;          ///< the card's index in its pile
    bool isFirst = false;           ///< the card is the pile's bottom card
    bool isLast = false;            ///< the card is the pile's top card
    int parentId = -1;              ///< the id under the card: pile id when first, else card id
};

} // namespace SolitaireEngine::Model
