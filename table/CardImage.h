#pragma once
// A card face composed from parts: the rank mark in the corner (a picture,
// with a text label kept as a fallback), the small suit icon beside it, and in
// the middle the large suit picture or, for the court cards of a style that
// has them, the court picture of its rank and suit. The chosen face style
// picks every part.

#include "platform/scene/Component.h"

#include <array>
#include <string>
#include <vector>

namespace platform {
class Image;
class Text;
class Node;
} // namespace platform

namespace table {

struct CardFaceGroup;

/// Where the parts sit on a face of one style, in card units from the top-left corner.
struct FacePlaces {
    float rank[4];  ///< x, y, width, height of the rank mark
    float small[4]; ///< the small suit icon
    float large[4]; ///< the large suit picture (its x extent comes from the style's insets)
    float court[4]; ///< the court picture
};

/// The court pictures of one style on a face.
struct CardJQKNodes {
    std::string name;                             ///< the style's name
    std::array<platform::Node*, 3> cardsObject{}; ///< jack, queen, king
};

/// The composed face of a card view, a dance card or a preview card.
class CardImage : public platform::ComponentOf<CardImage> {
public:
    platform::Image* suitName = nullptr;    ///< the rank mark picture
    platform::Text* suitTextName = nullptr; ///< the rank label (shown when the mark has no picture)
    platform::Image* iconSuit = nullptr;    ///< the small suit icon
    platform::Image* suitMain = nullptr;    ///< the large middle suit picture
    std::vector<CardJQKNodes> cardJQKs;     ///< court pictures, one entry per style
    bool prevCardItem = false;              ///< not bound to a table card (not filled when made)

    /// Rank labels, index 0 = ace.
    static const std::array<const char*, 13> namesSuit;
    /// The part places of a style index (styles past the known ones use the first).
    static const FacePlaces& PlacesOf(int style);

    /// Builds the face parts under a face node for every style of the picture settings and
    /// returns the component (on faceOwner) that drives them.
    static CardImage* Build(platform::Node& faceOwner, platform::Node& faceNode);

    /// Draws the face of suit and 0-based rank in the chosen style; a rank below 0 does nothing.
    void SetCard(int suit, int rank);
    /// The same in a given style.
    void SetCard(int suit, int rank, int style);

    void Start() override;
    void OnCloned(const platform::CloneMap& map) override;

private:
    void Place(platform::Node& node, const float place[4]);
    int shownStyle_ = -1;
};

} // namespace table
