/*
 * Builds the node tree of the card table and returns its view component. BuildTableNodes makes the
 * Table node and then its children from the bottom layer up, storing pointers to the piles, deck,
 * template card, touch marker and flight manager in the view as it goes. MakeBase and MakeTemplate
 * do the assembly of piles and of the card. Creation order matters, because later siblings lie
 * over earlier ones.
 */
#include "table/TableSceneBuilder.h"

#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "platform/world/Scene.h"
#include "table/BackGround.h"
#include "table/BetweenDistanceCard.h"
#include "table/BlinkEffect.h"
#include "table/CardImage.h"
#include "table/CardItem.h"
#include "table/CardItemsDeck.h"
#include "table/CardShakerAnim.h"
#include "table/HightlightEffect.h"
#include "table/ImageSettings.h"
#include "table/SaluteAnimator.h"
#include "table/SmoothMovementManager.h"
#include "table/SolitaireStageViewHelperClass.h"
#include "table/StockTouchHandler.h"
#include "table/TouchShield.h"
#include "table/VoidTouchHandler.h"
#include "table/orientation/BottomPanelHandle.h"
#include "table/orientation/SmartOrientationStage.h"

#include <string>

namespace table {

namespace {

// Foundations -101..-104 are bound to suits 1, 0, 2, 3.
constexpr int kFoundationSuit[4] = {1, 0, 2, 3};

// Anchors on the parent's opposite corners with a zero size delta make the node exactly as large
// as its parent, and keep it so when the parent is resized.
void Stretch(platform::Node& node) {
    node.SetAnchors({0, 0}, {1, 1});
    node.SetPivot({0.5f, 0.5f});
    node.SetSizeDelta({0, 0});
    node.SetAnchoredPosition({0, 0});
}

// Creates one pile base: a card-sized picture node that is itself a CardItem marked isRoot, so
// bases and cards share one type. The two steps are the offsets stored for the cards laid on it;
// the tableau passes its closed-card and open-card spacing, the other piles pass zero.
CardItem* MakeBase(platform::Node& table, const std::string& name, const std::string& picture,
                   platform::Vec2 childStep, platform::Vec2 childStepOpen) {
    platform::Node* node = table.CreateChild(name);
    node->SetAnchors({0, 0}, {0, 0});
    node->SetPivot({0.5f, 0.5f});
    node->SetSize({CardItem::kWidth, CardItem::kHeight});
    auto* slot = node->AddComponent<platform::Image>(picture);
    // A base with no picture gets a faint white tint instead: alpha 40 of 255, about 16 percent.
    if (picture.empty())
        slot->SetColor({255, 255, 255, 40});
    auto* base = node->AddComponent<CardItem>();
    base->isRoot = true;
    base->offsetForAllChilds = childStep;
    base->offsetForAllChildsOpened = childStepOpen;
    return base;
}

// Assembles the template card: children for back, face, highlight, blink and salute, in that
// order, with the CardItem keeping pointers to the parts it drives. The node ends up inactive, so
// the template itself is not shown on the table.
CardItem* MakeTemplate(platform::Node& parent, SolitaireStageViewHelperClass& view) {
    const ImageSettings& pictures = ImageSettings::Instance();
    platform::Node* card = parent.CreateChild("CardTemplate");
    card->SetSize({CardItem::kWidth, CardItem::kHeight});
    auto* item = card->AddComponent<CardItem>();

    platform::Node* back = card->CreateChild("Back");
    Stretch(*back);
    item->backImage =
        back->AddComponent<platform::Image>(ImageSettings::Pick(pictures.cardbackHiResolurion, 0));
    // Without a back sprite the image is coloured an opaque blue, so a closed card still differs
    // from an open one.
    if (item->backImage->Sprite().empty())
        item->backImage->SetColor({40, 70, 150, 255});

    platform::Node* face = card->CreateChild("Face");
    Stretch(*face);
    item->faceImage = face->AddComponent<platform::Image>(pictures.cardFaceBlank);
    CardImage::Build(*card, *face);

    platform::Node* highlight = card->CreateChild("Highlight");
    Stretch(*highlight);
    highlight->AddComponent<HightlightEffect>();
    // Both effect nodes start inactive, so a card shows neither highlight nor blink until
    // something activates them.
    highlight->SetActive(false);
    item->highlightEffect = highlight;
    platform::Node* blink = card->CreateChild("Blink");
    Stretch(*blink);
    blink->AddComponent<BlinkEffect>();
    blink->SetActive(false);
    item->blinkEffect = blink;

    platform::Node* salute = card->CreateChild("Salute");
    salute->SetSize({0, 0});
    item->salute = salute->AddComponent<SaluteAnimator>();
    // Texture s goes into slot s, so the burst's pictures are indexed by suit number, 0 to 3.
    for (std::size_t s = 0; s < 4; ++s)
        item->salute->suitTextures[s] =
            ImageSettings::Pick(pictures.suitTextures, static_cast<int>(s));
    salute->SetActive(false);

    auto* shaker = card->AddComponent<CardShakerAnim>();
    shaker->card = item;
    shaker->view = &view;
    card->SetActive(false);
    return item;
}

} // namespace

// ImageSettings must be loaded before this call, since the pictures are read from its instance.
// The scene's tree holds the nodes; the returned pointer owns nothing.
SolitaireStageViewHelperClass* BuildTableNodes(platform::Scene& scene) {
    const ImageSettings& pictures = ImageSettings::Instance();
    platform::Node* table = scene.Root().CreateChild("Table");
    table->SetAnchors({0, 0}, {1, 1});
    table->SetPivot({0, 0});
    table->SetSizeDelta({0, 0});
    table->SetAnchoredPosition({0, 0}); // world units are screen pixels
    auto* view = table->AddComponent<SolitaireStageViewHelperClass>();

    platform::Node* background = table->CreateChild("Background");
    Stretch(*background);
    view->bg = background->AddComponent<platform::Image>();
    view->bg->SetColor({255, 255, 255, 255});
    // As the first child the background lies below everything made later, so its handler gets
    // presses that nothing above it takes.
    background->AddComponent<VoidTouchHandler>()->view = view;
    background->AddComponent<BackGround>();

    // The table's orientation component and its handle for the HUD's bottom panel, drawn
    // under the piles so a card lying over the handle keeps its touch.
    auto* orientation = table->AddComponent<SmartOrientationStage>();
    BuildBottomPanelHandle(*table)->stage = orientation;

    for (int i = 0; i < 4; ++i) {
        // The picture follows the suit table, not the loop index: i = 0 takes the picture of suit
        // 1 and i = 1 that of suit 0.
        CardItem* f = MakeBase(*table, "Foundation" + std::to_string(i),
                               ImageSettings::Pick(pictures.foundationBase, kFoundationSuit[i]),
                               {0, 0}, {0, 0});
        f->isFoundation = true;
        f->debugZoneIndex = i;
        view->foundationStacks.push_back(f);
    }
    for (int i = 0; i < 7; ++i) {
        CardItem* t =
            MakeBase(*table, "Tableau" + std::to_string(i), pictures.pileBase,
                     {0, static_cast<float>(SolitaireStageViewHelperClass::rangeBetweenCloseCard)},
                     {0, static_cast<float>(SolitaireStageViewHelperClass::rangeBetweenOpenCard)});
        // The index restarts at 0 here, so foundation 0 and tableau 0 share a value and
        // isFoundation tells them apart.
        t->debugZoneIndex = i;
        t->GetNode().AddComponent<BetweenDistanceCard>()->view = view;
        view->tableuStacks.push_back(t);
    }
    CardItem* stock = MakeBase(*table, "Stock", pictures.stockRefresh, {0, 0}, {0, 0});
    stock->isDeck = true;
    CardItem* waste = MakeBase(*table, "Waste", pictures.pileBase, {0, 0}, {0, 0});
    waste->isDeck = true;
    view->stockStack = stock;
    view->containerStack = waste;

    platform::Node* deckNode = table->CreateChild("Deck");
    deckNode->SetAnchors({0, 0}, {0, 0});
    deckNode->SetSize({0, 0});
    deckNode->SetAnchoredPosition({-10000, 0}); // loose new cards wait off screen
    auto* deck = deckNode->AddComponent<CardItemsDeck>();
    deck->deckHiddenContainer = stock;
    deck->deckOpenedContainer = waste;
    // This is the Image that MakeBase put on the stock, which starts with the refresh picture; the
    // lock picture is handed over beside it.
    deck->image = stock->GetNode().GetComponent<platform::Image>();
    deck->sprire_refresh = pictures.stockRefresh;
    deck->sprire_lock = pictures.stockLock;
    deck->view = view;
    // The handler sits on the stock base because the Deck node has no size and lies at x = -10000,
    // where no press could hit it.
    stock->GetNode().AddComponent<StockTouchHandler>()->deck = deck;
    view->deckContainer = deck;
    view->originCard = MakeTemplate(*deckNode, *view);

    // A zero-size node anchored to the lower-left corner, so its anchored position is simply a
    // point in pixels.
    platform::Node* marker = table->CreateChild("TouchPoint");
    marker->SetAnchors({0, 0}, {0, 0});
    marker->SetSize({0, 0});
    view->touchPoint = marker;

    platform::Node* motion = table->CreateChild("Motion");
    motion->SetSize({0, 0});
    view->movementManager = motion->AddComponent<SmoothMovementManager>();
    // The marker the finger moves is the one the dragged card chases.
    view->movementManager->followContTransform = marker->Ref();

    // Made under the scene root after Table, so it covers the whole table. Its image has alpha 0:
    // it takes up the screen without being seen.
    platform::Node* shield = scene.Root().CreateChild("TableShield");
    Stretch(*shield);
    shield->AddComponent<platform::Image>()->SetColor({0, 0, 0, 0});
    shield->AddComponent<TouchShield>();
    // Inactive at first, or it would lie in the way of every touch from the start.
    shield->SetActive(false);
    return view;
}

} // namespace table
