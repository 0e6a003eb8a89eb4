/*
 * Holds a card's identity and its place in a pile, and decides which of its two pictures is
 * visible. Piles can be walked in two ways, by node parents and by the parentCard/_childCard
 * links, and the methods here use one or the other. Face changes go through ShowFace, which
 * combines isOppened with the covered flag, while a turn runs in Update on the shared time value.
 */
#include "table/CardItem.h"

#include "platform/scene/CloneMap.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "storage/GameSettings.h"
#include "table/CardHasChild.h"
#include "table/CardImage.h"
#include "table/CardTouchHandler.h"
#include "table/ImageSettings.h"
#include "table/SaluteAnimator.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace table {

// Copies identity, pictures and offsets but leaves out the pile links, the running turn and the
// covered flag. A copy therefore starts unlinked, at rest and uncovered.
CardItem::CardItem(const CardItem& other)
    : platform::ComponentOf<CardItem>(other), isRoot(other.isRoot),
      isFoundation(other.isFoundation), isDeck(other.isDeck), debugZoneIndex(other.debugZoneIndex),
      faceImage(other.faceImage), backImage(other.backImage),
      highlightEffect(other.highlightEffect), blinkEffect(other.blinkEffect), salute(other.salute),
      offsetForAllChilds(other.offsetForAllChilds),
      offsetForAllChildsOpened(other.offsetForAllChildsOpened), Id(other.Id),
      isOppened(other.isOppened), Suit(other.Suit), Rank(other.Rank), speed(other.speed) {}

// The copy constructor took over the source's pointers; mapping them keeps the clone from
// switching and scaling the source's pictures.
void CardItem::OnCloned(const platform::CloneMap& map) {
    faceImage = map.Map(faceImage);
    backImage = map.Map(backImage);
    highlightEffect = highlightEffect ? map.Map(highlightEffect) : nullptr;
    blinkEffect = blinkEffect ? map.Map(blinkEffect) : nullptr;
    salute = map.Map(salute);
}

bool CardItem::HasCardHasChildMarker() const {
    return GetNode().GetComponentInParent<CardHasChild>() != nullptr;
}

bool CardItem::allowClick() const {
    return (faceImage && faceImage->HitTestable()) || (backImage && backImage->HitTestable());
}

void CardItem::setAllowClick(bool on) {
    if (faceImage)
        faceImage->SetHitTestable(on);
    if (backImage)
        backImage->SetHitTestable(on);
}

CardItem* CardItem::getParentCard() const {
    for (platform::Node* n = GetNode().Parent(); n; n = n->Parent())
        if (auto* card = n->GetComponent<CardItem>())
            return card;
    return nullptr;
}

// Climbs node parents, so it follows where the node hangs now, whereas FirstCard follows the
// parentCard links.
CardItem* CardItem::getRootCard() {
    CardItem* last = this;
    for (CardItem* p = getParentCard(); p; p = p->getParentCard())
        last = p;
    return last;
}

CardItem* CardItem::FirstCard() const {
    if (!parentCard)
        return nullptr;
    CardItem* c = parentCard;
    while (c->parentCard)
        c = c->parentCard;
    return c;
}

CardItem* CardItem::getChildestCard() {
    CardItem* c = this;
    while (c->_childCard)
        c = c->_childCard;
    return c;
}

std::vector<CardItem*> CardItem::getChildCardsList() const {
    std::vector<CardItem*> out;
    for (CardItem* c = _childCard; c; c = c->_childCard)
        out.push_back(c);
    return out;
}

bool CardItem::CardInFoundationStack() const {
    const CardItem* first = FirstCard();
    // Tests the id of the lowest linked card for -104 to -101. A base has no parentCard, so a
    // foundation base itself gives false.
    return first && first->Id <= -101 && first->Id >= -104;
}

void CardItem::initCard(int id, bool isOpen, int suit, int rank, float scale) {
    Id = id;
    isOppened = isOpen;
    Suit = suit;
    Rank = rank;
    // Bases skip this part: UpdateCardBack throws on them, and they have no rank or suit to draw.
    if (!isRoot) {
        UpdateCardBack();
        if (auto* face = GetNode().GetComponent<CardImage>(); face && !face->prevCardItem)
            face->SetCard(suit, rank - 1);
        // Runs even though isOppened is already set, because it switches the pictures and ends a
        // turn left over from earlier use.
        openCard(isOpen);
    }
    GetNode().SetName("Card id: " + std::to_string(id));
    GetNode().SetLocalScale({scale, scale});
}

void CardItem::ShowFace(bool isOpen) {
    isOppened = isOpen;
    // A covered card hides both pictures but still records isOppened, so uncovering it can restore
    // the right side.
    if (faceImage)
        faceImage->GetNode().SetActive(isOpen && !covered_);
    if (backImage)
        backImage->GetNode().SetActive(!isOpen && !covered_);
}

void CardItem::SetCovered(bool covered) {
    if (covered_ == covered)
        return;
    covered_ = covered;
    ShowFace(isOppened);
}

bool CardItem::CoveredByChild() const {
    const CardItem* top = _childCard;
    // The node parent is checked as well as the link, since a linked card may hang elsewhere in
    // the scene. A card in mid-turn is narrowed and would let this one show at its sides.
    if (!top || top->turn || top->GetNode().Parent() != &GetNode() || !top->GetNode().ActiveSelf())
        return false;
    const platform::Node& n = top->GetNode();
    const platform::Vec2 at = n.LocalPosition();
    const platform::Vec2 scale = n.LocalScale();
    // Tolerance for float residue in position, scale and rotation.
    constexpr float kEpsilon = 0.01f;
    return std::fabs(at.x) < kEpsilon && std::fabs(at.y) < kEpsilon &&
           std::fabs(scale.x - 1) < kEpsilon && std::fabs(scale.y - 1) < kEpsilon &&
           std::fabs(n.LocalRotation()) < kEpsilon;
}

void CardItem::ScaleImages(float x) {
    if (faceImage)
        faceImage->GetNode().SetLocalScale({x, 1});
    if (backImage)
        backImage->GetNode().SetLocalScale({x, 1});
}

void CardItem::openCard(bool isOpen) {
    // Any face set from outside ends a turn still under way: otherwise the turn would
    // finish later on the face it started for.
    if (turn) {
        turn = false;
        time = 1.0f;
        ScaleImages(1.0f);
    }
    ShowFace(isOpen);
}

// Only arms the turn; Update does the narrowing, the face change and the widening. Calling it
// during a turn starts again from full width.
void CardItem::openCardAnim(bool isOpen) {
    turn = true;
    turnOpen = isOpen;
    time = 1.0f;
}

void CardItem::Update(double dt) {
    if (!turn)
        return;
    // Time runs from 1 to -1, and its size is the width of the pictures. At speed 8 each half
    // takes 0.125 s, the whole turn 0.25 s.
    time -= static_cast<float>(dt) * speed;
    if (time > 0) {
        ScaleImages(time);
        return;
    }
    // The face changes once time reaches 0, where the pictures are narrowest. This comes before
    // the end test, so a single long frame that jumps past -1 still ends on the requested face.
    if (isOppened != turnOpen)
        ShowFace(turnOpen);
    if (time < -1) {
        time = 1;
        turn = false;
        ScaleImages(1);
        return;
    }
    ScaleImages(-time);
}

void CardItem::UpdateCardBack() {
    if (isRoot)
        throw std::logic_error("Root card hasn't back image");
    if (!backImage || !ImageSettings::HasInstance())
        return;
    const int index = storage::GameSettings::HasInstance()
                          ? storage::GameSettings::Instance().visualCardBacksSet
                          : 0;
    backImage->SetSprite(
        ImageSettings::Pick(ImageSettings::Instance().cardbackHiResolurion, index));
}

void CardItem::attachListener(ICardItemActions* listener, std::function<void()> touchSound) {
    auto* handler = GetNode().GetComponent<CardTouchHandler>();
    // An existing handler is reused, so a second call rebinds it instead of adding another.
    if (!handler)
        handler = GetNode().AddComponent<CardTouchHandler>();
    handler->targetCard = this;
    handler->view = listener;
    handler->playTouchSound = std::move(touchSound);
}

void CardItem::showSalute() {
    if (salute)
        salute->Show(Suit);
}

// The length counts the base too. Upright piles keep -40 and -90 below the limit, other piles up
// to 10 views. Beyond that the step shrinks with the length: a lying pile of 15 gets 9 * -99 / 15
// = -59.4 open and 9 * -40 / 30 = -12 closed.
float CardItem::OffSetChildCard(int length, bool close, bool upright, float ratio) const {
    const int limit = ratio > 1.5f ? limitCardPortrait : limitCardLandSpace;
    const float closeStep = -40.0f, openStep = -90.0f;
    if ((length < limit && upright) || length <= 10)
        return close ? closeStep : openStep;
    const float k = upright ? 50.0f : 9.0f;
    const float candidate = close ? (k * closeStep) / (2.0f * static_cast<float>(length))
                                  : (k * openStep * 1.1f) / static_cast<float>(length);
    // The formula can exceed the normal step, so it is capped: an upright pile of 30 computes -165
    // for open and stays at -90, while closed becomes -33.3.
    if (close)
        return std::fabs(candidate) > 40.0f ? closeStep : candidate;
    return std::fabs(candidate) > 90.0f ? openStep : candidate;
}

} // namespace table
