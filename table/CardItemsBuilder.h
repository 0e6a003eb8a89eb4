#pragma once
// Makes card views by cloning the template card.

namespace platform {
class Node;
}

namespace table {

class CardItem;

/// Clones the template card under a parent node.
class CardItemsBuilder {
public:
    CardItem* cardOrigin = nullptr;            ///< the template
    platform::Node* parentTransform = nullptr; ///< where new views are put

    /// A builder of copies of originCard under parent.
    CardItemsBuilder(CardItem* originCard, platform::Node* parent)
        : cardOrigin(originCard), parentTransform(parent) {}
    /// A new view: raises "Can't create card instance from null" without a template and
    /// "Can't set new parent to card" without a parent.
    CardItem* BuildNewCardItem(int id, bool isOpen, int suit, int rank, float scale) const;
};

} // namespace table
