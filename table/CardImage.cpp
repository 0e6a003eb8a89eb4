/*
 * Builds a card face from child nodes and redraws it for a suit, rank and style. Build creates the
 * parts once, including three hidden court pictures per style; SetCard then only moves, recolours,
 * switches and re-pictures them. The pictures and insets come from ImageSettings, which must exist
 * before either runs, and the remaining places come from the table here. Start draws a table card
 * that has not been drawn yet.
 */
#include "table/CardImage.h"

#include "platform/scene/CloneMap.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "storage/GameSettings.h"
#include "table/CardItem.h"
#include "table/ImageSettings.h"

#include <algorithm>

namespace table {

const std::array<const char*, 13> CardImage::namesSuit = {"A", "2", "3",  "4", "5", "6", "7",
                                                          "8", "9", "10", "J", "Q", "K"};

namespace {

// Classic: a slim index in the corner; large print: big marks for small phones. In both the
// rank and the small suit sit side by side in the top strip a covered card shows.
const FacePlaces kPlaces[] = {
    {{5, 4, 40, 36}, {46, 9, 27, 27}, {30, 100, 90, 90}, {58, 8, 86, 194}},
    {{4, 3, 50, 40}, {57, 5, 37, 37}, {23, 94, 104, 104}, {14, 90, 122, 114}},
};

// Anchors and pivot sit at the parent's top-left corner, which is what the place tables measure
// from. Hit testing is off, so a part does not take touches meant for the card.
platform::Image* AddPart(platform::Node& parent, const char* name) {
    platform::Node* node = parent.CreateChild(name);
    node->SetAnchors({0, 1}, {0, 1});
    node->SetPivot({0, 1});
    auto* image = node->AddComponent<platform::Image>();
    image->SetHitTestable(false);
    return image;
}

int ChosenStyle() {
    return storage::GameSettings::HasInstance()
               ? storage::GameSettings::Instance().visualCardFacesSet
               : 0;
}

} // namespace

const FacePlaces& CardImage::PlacesOf(int style) {
    return style == 1 ? kPlaces[1] : kPlaces[0];
}

CardImage* CardImage::Build(platform::Node& faceOwner, platform::Node& faceNode) {
    auto* face = faceOwner.AddComponent<CardImage>();
    face->suitName = AddPart(faceNode, "RankMark");
    platform::Node* label = faceNode.CreateChild("RankLabel");
    label->SetAnchors({0, 1}, {0, 1});
    label->SetPivot({0, 1});
    face->suitTextName = label->AddComponent<platform::Text>();
    face->suitTextName->SetFont("DejaVuSans-Bold");
    face->suitTextName->SetAlign(platform::TextAlign::Center);
    face->suitTextName->SetShrinkToFit(true, 8);
    face->iconSuit = AddPart(faceNode, "SuitSmall");
    face->suitMain = AddPart(faceNode, "SuitLarge");
    const ImageSettings& settings = ImageSettings::Instance();
    // At least one style is built, so cardJQKs has an entry 0 even when the settings hold no face
    // groups.
    const std::size_t styles = std::max<std::size_t>(1, settings.cardFaceGroups.size());
    static const char* const kCourt[3] = {"Jack", "Queen", "King"};
    for (std::size_t s = 0; s < styles; ++s) {
        CardJQKNodes jqk;
        jqk.name = s < settings.cardJQKs.size() ? settings.cardJQKs[s].name : "";
        for (int k = 0; k < 3; ++k) {
            // The picture follows the suit of the card drawn (SetCard).
            platform::Image* court = AddPart(faceNode, kCourt[k]);
            const FacePlaces& p = PlacesOf(static_cast<int>(s));
            court->GetNode().SetAnchoredPosition({p.court[0], -p.court[1]});
            court->GetNode().SetSize({p.court[2], p.court[3]});
            // Court pictures start hidden; SetCard switches on the one it needs.
            court->GetNode().SetActive(false);
            jqk.cardsObject[static_cast<std::size_t>(k)] = &court->GetNode();
        }
        face->cardJQKs.push_back(jqk);
    }
    // The corner index lies over a court picture's frame.
    face->suitName->GetNode().SetAsLastSibling();
    // The label and the small icon must also be moved after the court nodes, which were created
    // later than the label and would otherwise cover it.
    label->SetAsLastSibling();
    face->iconSuit->GetNode().SetAsLastSibling();
    return face;
}

void CardImage::Place(platform::Node& node, const float place[4]) {
    node.SetAnchors({0, 1}, {0, 1});
    node.SetPivot({0, 1});
    // Places count downwards from the top while node positions grow upwards, so a y of 4 becomes
    // -4.
    node.SetAnchoredPosition({place[0], -place[1]});
    node.SetSize({place[2], place[3]});
}

void CardImage::SetCard(int suit, int rank) {
    SetCard(suit, rank, ChosenStyle());
}

void CardImage::SetCard(int suit, int rank, int style) {
    if (rank < 0 || !suitMain || !suitName || !iconSuit)
        return;
    const ImageSettings& settings = ImageSettings::Instance();
    // Hides the courts of every style first, because the previous call may have shown another rank
    // or style.
    for (CardJQKNodes& jqk : cardJQKs)
        for (platform::Node* n : jqk.cardsObject)
            if (n)
                n->SetActive(false);
    const CardFaceGroup& g = settings.Group(style);
    // The group is fetched with the style as given; from here on an unknown style counts as 0, so
    // the places, the court lists and shownStyle_ agree on one index.
    if (style < 0 || style >= static_cast<int>(settings.cardFaceGroups.size()))
        style = 0;
    const FacePlaces& places = PlacesOf(style);
    // Clamping keeps the picture lookups in range: suit -1 draws as 0 and rank 13 as 12.
    const std::size_t s = static_cast<std::size_t>(std::clamp(suit, 0, 3));
    const std::size_t r = static_cast<std::size_t>(std::clamp(rank, 0, 12));

    // The large suit spans the card between its two edge insets.
    platform::Node& large = suitMain->GetNode();
    large.SetAnchors({0, 1}, {1, 1});
    large.SetPivot({0.5f, 1});
    // The inset's y is the left edge and its x the right edge, each measured from its own side of
    // the card. Left 10 and right -20 give a size delta of -30 and a shift of -5: on a card 150
    // wide, the picture runs from 10 to 130.
    const float left = g.offsetSuitLarge[s].y;
    const float right = g.offsetSuitLarge[s].x;
    large.SetSizeDelta({right - left, places.large[3]});
    large.SetAnchoredPosition({(left + right) / 2, -places.large[1]});
    large.SetActive(true);
    suitMain->SetSprite(g.suitLarge[s]);

    suitTextName->SetText(namesSuit[r]);
    Place(iconSuit->GetNode(), places.small);
    iconSuit->SetSprite(g.suitSmall[s]);

    // Ranks are 0-based here, so 10, 11 and 12 are jack, queen and king. The rank >= 10 test also
    // protects the unsigned r - 10 below from wrapping when a style lists a lower rank.
    if (std::find(g.cardsRankHasIcon.begin(), g.cardsRankHasIcon.end(), rank) !=
            g.cardsRankHasIcon.end() &&
        rank >= 10 && static_cast<std::size_t>(style) < cardJQKs.size()) {
        if (platform::Node* court = cardJQKs[static_cast<std::size_t>(style)].cardsObject[r - 10]) {
            if (static_cast<std::size_t>(style) < settings.cardJQKs.size())
                if (auto* picture = court->GetComponent<platform::Image>())
                    picture->SetSprite(settings.cardJQKs[static_cast<std::size_t>(style)].Picture(
                        static_cast<int>(r) - 10, static_cast<int>(s)));
            court->SetActive(true);
            // The court picture takes the middle of the face, so the large suit gives way.
            large.SetActive(false);
        }
    }

    const platform::Color colour = suit > 1 ? g.colorBlack : g.colorRed;
    Place(suitName->GetNode(), places.rank);
    suitName->SetSprite(g.numbers[r]);
    suitName->SetColor(colour);
    Place(suitTextName->GetNode(), places.rank);
    // The font is four fifths of the mark's height, cut to a whole number: 36 gives 28.
    suitTextName->SetFontSize(static_cast<int>(places.rank[3] * 0.8f));
    suitTextName->SetColor(colour);
    // The label stands in for the mark only when the style has no mark picture.
    suitTextName->GetNode().SetActive(g.numbers[r].empty());
    // A value of 0 or more tells Start that the face has been drawn already.
    shownStyle_ = style;
}

void CardImage::Start() {
    if (prevCardItem)
        return;
    // CardItem ranks begin at 1 and face ranks at 0, hence the subtraction. A face already drawn
    // is kept, so Start does not replace a style that was set explicitly.
    if (auto* card = GetNode().GetComponent<CardItem>(); card && !card->isRoot && shownStyle_ < 0)
        SetCard(card->Suit, card->Rank - 1);
}

// Swaps the part pointers for the clone's own parts; otherwise drawing the clone would change the
// source card. Court slots may be null and stay so.
void CardImage::OnCloned(const platform::CloneMap& map) {
    suitName = map.Map(suitName);
    suitTextName = map.Map(suitTextName);
    iconSuit = map.Map(iconSuit);
    suitMain = map.Map(suitMain);
    for (CardJQKNodes& jqk : cardJQKs)
        for (platform::Node*& n : jqk.cardsObject)
            n = n ? map.Map(n) : nullptr;
}

} // namespace table
