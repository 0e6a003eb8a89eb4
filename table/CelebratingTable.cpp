#include "table/CelebratingTable.h"

#include "game/IGameHud.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "table/CardImage.h"
#include "table/CardItem.h"
#include "table/ImageSettings.h"
#include "table/SolitaireStageViewHelperClass.h"
#include "table/dance/DanceIniter.h"
#include "table/dance/DanceManager.h"

#include <algorithm>
#include <array>

namespace table {

namespace {

/// The world y of a shown node's top (top) or bottom edge; fallback when it is not shown.
float EdgeY(const platform::Node* node, bool top, float fallback) {
    if (!node || !node->ActiveInHierarchy())
        return fallback;
    const platform::LocalRect r = node->GetLocalRect();
    return node->TransformPoint({0, top ? r.Max().y : r.min.y}).y;
}

/// Keeps the dancing cards on the table between the HUD's bands: a card's edge never runs
/// under the status bar or the buttons (cardHalf: half a card's height on screen).
void FitDancePlace(platform::Node& place, float cardHalf) {
    platform::Node* parent = place.Parent();
    platform::Node* hud = parent ? parent->FindChild("HUD") : nullptr;
    if (!hud)
        return;
    const platform::Vec2 size = parent->Size();
    float low = 0, high = size.y;
    for (const char* name : {"BottomPanel", "BottomPanelLandscape"})
        low = std::max(low, EdgeY(hud->FindChild(name), true, 0));
    high = std::min(high, EdgeY(hud->FindChild("StatusBar"), false, high));
    low += cardHalf;
    high -= cardHalf;
    if (high - low < cardHalf * 2)
        return; // no room: the whole screen as before
    place.SetAnchors({0, 0}, {0, 0});
    place.SetPivot({0, 0});
    place.SetAnchoredPosition({0, low});
    place.SetSizeDelta({size.x, high - low});
}

} // namespace

CelebratingTable::CelebratingTable(SolitaireStageViewHelperClass& view, DanceIniter& dance,
                                   game::IGameHud& hud)
    : view_(view), dance_(dance), hud_(hud) {}

void CelebratingTable::RemoveCards() {
    view_.RemoveCards();
}

void CelebratingTable::ResetView() {
    view_.ResetView();
}

bool CelebratingTable::IsItemOpen(int id) const {
    return view_.IsItemOpen(id);
}

void CelebratingTable::SetDeckImage(bool canRecycle) {
    view_.SetDeckImage(canRecycle);
}

void CelebratingTable::ShowDance(std::function<void()> onFinished) {
    std::array<platform::Node*, 4> bases{};
    for (std::size_t i = 0; i < 4 && i < view_.foundationStacks.size(); ++i)
        bases[i] = &view_.foundationStacks[i]->GetNode();
    if (dance_.manager) {
        dance_.manager->cardScale = view_.Layout().scale;
        FitDancePlace(dance_.manager->GetNode(), CardItem::kHeight / 2 * view_.Layout().scale);
    }
    view_.SetActiveCards(false);
    game::IGameHud* h = &hud_;
    // Twenty seconds of dance can pass for a wait on the game: the hint says a tap skips it.
    const auto showHint = [hint = tapHint](bool shown) {
        if (platform::Node* n = hint.Get())
            n->SetActive(shown);
    };
    dance_.Celebrate(
        bases,
        [h, showHint](std::function<void()> onTap) {
            h->setTrigger(true, std::move(onTap));
            showHint(true);
        },
        [h, showHint] {
            showHint(false);
            h->HideTriggers();
        },
        std::move(onFinished));
}

void CelebratingTable::DressCard(platform::Node& card, int suit, int rank) {
    auto* face = card.GetComponent<CardImage>();
    if (!face) {
        if (!ImageSettings::HasInstance())
            return;
        platform::Node* faceNode = card.CreateChild("Face");
        faceNode->SetAnchors({0, 0}, {1, 1});
        faceNode->SetSizeDelta({0, 0});
        faceNode->AddComponent<platform::Image>(ImageSettings::Instance().cardFaceBlank);
        face = CardImage::Build(card, *faceNode);
    }
    face->SetCard(suit, rank);
}

} // namespace table
