#pragma once
// One card view or one pile base on the table. Every card's node is a child of
// the node of the card below it (or of its base); the parentCard/childCard links
// follow the same chain. A card shows its face or its back, and turns over with
// a short narrowing/widening animation.
//
// Index: fields, derived reads, navigation, faces and the turn, set-up.

#include "game/IDraggedCard.h"
#include "platform/scene/Component.h"
#include "platform/scene/Vec2.h"

#include <functional>
#include <vector>

namespace platform {
class Image;
}

namespace table {

class SaluteAnimator;
class ICardItemActions;

/// A card view or a pile base.
class CardItem : public platform::ComponentOf<CardItem>, public game::IDraggedCard {
public:
    /// Pile-size threshold for fan tightening.
    static constexpr int limitCardLandSpace = 11;
    /// Pile-size threshold for fan tightening on tall screens.
    static constexpr int limitCardPortrait = 22;
    /// Width of a card in its own units.
    static constexpr float kWidth = 150.0f;
    /// Height of a card in its own units.
    static constexpr float kHeight = 210.0f;

    bool isRoot = false;       ///< a pile base, not a playing card
    bool isFoundation = false; ///< this base is a foundation
    bool isDeck = false;       ///< this base is the stock or the waste
    int debugZoneIndex = 0;    ///< index of the base within its zone (debug listings)

    platform::Image* faceImage = nullptr;      ///< the face; shown when face up
    platform::Image* backImage = nullptr;      ///< the back; shown when face down
    platform::Node* highlightEffect = nullptr; ///< selection highlight (never switched on)
    platform::Node* blinkEffect = nullptr;     ///< blink highlight (never switched on)
    SaluteAnimator* salute = nullptr;          ///< the suit burst of a foundation landing

    platform::Vec2 offsetForAllChilds{};       ///< place of a card laid on this one while face down
    platform::Vec2 offsetForAllChildsOpened{}; ///< the same while face up
    CardItem* parentCard = nullptr;            ///< the card or base directly below

    int Id = 0;             ///< card id 1..52, a pile id, or -300 for the waste base
    bool isOppened = false; ///< face up
    int Suit = -1;          ///< 0..3 (0 and 1 red); -1 on bases
    int Rank = -1;          ///< 1 ace .. 13 king; -1 on bases

    bool turn = false;     ///< a turn animation is running
    bool turnOpen = false; ///< the face the running turn ends on
    float speed = 8.0f;    ///< turn speed
    float time = 1.0f;     ///< turn progress, 1 down to -1

    CardItem() = default;
    CardItem(const CardItem& other);

    // ---- derived reads ----------------------------------------------------
    /// The card directly above, or null.
    CardItem* childCard() const { return _childCard; }
    /// Clears the link to the card above.
    void childCardNull() { _childCard = nullptr; }
    /// Sets the link to the card above (attach only).
    void setChildCard(CardItem* card) { _childCard = card; }
    /// The view's own node.
    platform::Node& rect() const { return GetNode(); }
    /// A tap on this card means something (it is face up).
    bool clickable() const { return isOppened; }
    /// A king.
    bool King() const { return Rank == 13; }
    /// An ace.
    bool Ace() const { return Rank == 1; }
    /// Hearts or diamonds.
    bool isRedSuit() const { return Suit == 0 || Suit == 1; }
    /// Clubs or spades.
    bool isBlackSuit() const { return Suit == 2 || Suit == 3; }
    /// Some card lies on this one.
    bool hasChildCard() const { return _childCard != nullptr; }
    /// The face or the back can be touched.
    bool allowClick() const;
    /// Lets touches reach the face and the back, or not.
    void setAllowClick(bool on);
    /// The offset of a card laid on this one while face down.
    platform::Vec2 childOffset() const { return offsetForAllChilds; }
    /// The offset of a card laid on this one while face up.
    platform::Vec2 childOffsetOpened() const { return offsetForAllChildsOpened; }

    // ---- navigation -------------------------------------------------------
    /// The nearest card view on the node's parent chain, or null.
    CardItem* getParentCard() const;
    /// The pile base (or the card itself when it lies loose).
    CardItem* getRootCard();
    /// The lowest card reached by parentCard links; null when parentCard is null.
    CardItem* FirstCard() const;
    /// The top card of the chain above (the view itself when nothing lies on it).
    CardItem* getChildestCard();
    /// Every card above this one, nearest first.
    std::vector<CardItem*> getChildCardsList() const;
    /// The card lies on a foundation.
    bool CardInFoundationStack() const;

    // ---- faces and the turn ------------------------------------------------
    /// Stores id, face, suit and rank; on a card sets the back and the face; names the node.
    void initCard(int id, bool isOpen, int suit, int rank, float scale);
    /// Shows the face (true) or the back at once; cancels a running turn.
    void openCard(bool isOpen);
    /// Starts the turn animation towards a face.
    void openCardAnim(bool isOpen);
    /// Shows the chosen card back; raises on a base.
    void UpdateCardBack();
    /// Adds the touch handler bound to this card and the listener, with the touch sound it
    /// plays (empty: silent).
    void attachListener(ICardItemActions* listener, std::function<void()> touchSound);
    /// Plays the suit burst for this card's suit.
    void showSalute();
    /// Selection highlight (has no visible effect).
    void enableSelectedEffect(bool) {}
    /// Blink highlight (has no visible effect).
    void enableBlinkEffect(bool) {}
    /// The tableau step for a pile of length views (see BetweenDistanceCard).
    float OffSetChildCard(int length, bool close, bool upright, float ratio) const;

    bool HasChildCard() const override { return hasChildCard(); }
    /// This view or a node it sits inside carries the CardHasChild marker.
    bool HasCardHasChildMarker() const override;

    /// Skips drawing this card's own pictures while a card lies exactly on top of it.
    void SetCovered(bool covered);
    /// This card's own pictures are skipped because a card hides it completely.
    bool covered() const { return covered_; }
    /// The card lying on this one hides it completely: it sits exactly on it, unturned.
    bool CoveredByChild() const;

    void Update(double dt) override;
    void OnCloned(const platform::CloneMap& map) override;

private:
    void ShowFace(bool isOpen);
    void ScaleImages(float x);
    CardItem* _childCard = nullptr;
    bool covered_ = false;
};

} // namespace table
