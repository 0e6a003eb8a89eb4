#pragma once
// A pile of cards: its pile id and its cards from the bottom (index 0) to the top.

#include <utility>
#include <vector>

#include "engine/Card.h"

namespace SolitaireEngine::Model {

/// One pile of the table (deck, foundation or tableau pile).
class Conteiner {
public:
    /// An empty pile with id -1.
    Conteiner() = default;
    /// A pile with the given id that takes the list as its own.
    Conteiner(int id, std::vector<Card> element) : id(id), element(std::move(element)) {}

    /// The pile id (-100 deck, -101..-104 foundations, -105..-111 tableau).
    int Id() const { return id; }
    /// The cards, bottom first.
    const std::vector<Card>& Element() const { return element; }
    /// The cards, bottom first, for changing in place.
    std::vector<Card>& Element() { return element; }
    /// Replaces the cards.
    void SetElement(std::vector<Card> list) { element = std::move(list); }
    /// A new pile with the same id and copies of every card.
    Conteiner Copy() const { return *this; }

    /// Equal when id and every card are.
    bool operator==(const Conteiner&) const = default;

private:
    int id = -1;
    std::vector<Card> element;
};

} // namespace SolitaireEngine::Model
