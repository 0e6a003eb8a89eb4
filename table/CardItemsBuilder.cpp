/*
 * Clones the template card's node, hands ownership of the clone to the parent node and returns a
 * plain pointer to the card found on it.
 */
#include "table/CardItemsBuilder.h"

#include "platform/scene/Node.h"
#include "table/CardItem.h"

#include <stdexcept>

namespace table {

CardItem* CardItemsBuilder::BuildNewCardItem(int id, bool isOpen, int suit, int rank,
                                             float scale) const {
    if (!cardOrigin)
        throw std::logic_error("Can't create card instance from null");
    std::unique_ptr<platform::Node> copy = cardOrigin->GetNode().Clone();
    if (!copy || !parentTransform)
        throw std::logic_error("Can't set new parent to card");
    platform::Node* node = parentTransform->AddChild(std::move(copy));
    node->SetActive(true);
    node->SetLocalPosition({0, 0});
    // Looked up on the clone, so initCard fills in the new view and not the template.
    auto* card = node->GetComponent<CardItem>();
    card->initCard(id, isOpen, suit, rank, scale);
    return card;
}

} // namespace table
