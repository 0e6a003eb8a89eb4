#pragma once
// The pile ids handed to the table view so it can name its pile bases.

#include <utility>
#include <vector>

namespace SolitaireEngine::Model {

/// Null id, deck id, foundation ids and tableau ids of a table.
class ConstantContainer {
public:
    /// Takes the four values as given.
    ConstantContainer(int null_card, int deck_stack_holder,
                      std::vector<int> foundation_stack_holder,
                      std::vector<int> tableau_stack_holder)
        : nullCard(null_card), deckStackHolder(deck_stack_holder),
          foundationStackHolder(std::move(foundation_stack_holder)),
          tableauStackHolder(std::move(tableau_stack_holder)) {}

    /// The null card id (-1).
    int NULL_CARD() const { return nullCard; }
    /// The deck pile id (-100).
    int DECK_STACK_HOLDER() const { return deckStackHolder; }
    /// The four foundation ids in holder order.
    const std::vector<int>& FOUNDATION_STACK_HOLDER() const { return foundationStackHolder; }
    /// The seven tableau ids, left to right.
    const std::vector<int>& TABLEAU_STACK_HOLDER() const { return tableauStackHolder; }

private:
    int nullCard;
    int deckStackHolder;
    std::vector<int> foundationStackHolder;
    std::vector<int> tableauStackHolder;
};

} // namespace SolitaireEngine::Model
