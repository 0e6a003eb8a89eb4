#include "game/flow/LoadingScene.h"

#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/world/Scene.h"

#include <algorithm>
#include <cmath>

namespace game::flow {

namespace {
constexpr platform::Color kInk{236, 244, 232, 255}; // the splash's light type
constexpr platform::Color kStrip{8, 20, 14, 200};   // a dark strip over the felt
} // namespace

void LoadingScene::Update(double dt) {
    eplapsedTime += static_cast<float>(dt);
    // The restore it waits for is asked every frame.
    WakeWithin(0);
    if (eplapsedTime >= MAX_TIME && forceLoadSuccess)
        forceLoadSuccess();
    if (!loadSuccess || loadSuccess()) {
        GetNode().Destroy();
        return;
    }
    Refresh();
}

void LoadingScene::Refresh() {
    if (background) {
        auto* image = GetNode().GetComponent<platform::Image>();
        const std::string sprite = background();
        if (image && image->Sprite() != sprite)
            image->SetSprite(sprite);
    }
    platform::Scene* scene = GetScene();
    if (!scene || !strip_)
        return;
    const platform::Vec2 s = scene->ScreenSize();
    const float side = std::min(s.x, s.y);
    const platform::Vec2 size{side * 0.56f, side * 0.15f};
    strip_->SetSizeDelta(size);
    // The strip's picture is all rounded ends (72 pixels high, cut at 36): scaled so the two
    // ends meet, whatever the strip's height.
    if (auto* back = strip_->GetComponent<platform::Image>())
        back->SetSliceScale(size.y / 72.0f);
    const int type = std::max(8, static_cast<int>(size.y * 0.42f));
    // "Loading" ends a little right of the middle and the dots grow from there, so the
    // word stays still while the dots step.
    const float split = size.x * 0.14f;
    label_->GetNode().SetSizeDelta({size.x / 2 + split, size.y});
    label_->GetNode().SetAnchoredPosition({0, 0});
    label_->SetFontSize(type);
    dots_->GetNode().SetSizeDelta({size.x / 2 - split, size.y});
    dots_->GetNode().SetAnchoredPosition({size.x / 2 + split, 0});
    dots_->SetFontSize(type);
    const int n = static_cast<int>(std::floor(eplapsedTime / DOT_STEP)) % 4;
    dots_->SetText(std::string(static_cast<std::size_t>(n), '.'));
}

LoadingScene* BuildLoadingCover(platform::Node& parent) {
    platform::Node* cover = parent.CreateChild("LoadingCover");
    cover->SetAnchors({0, 0}, {1, 1});
    cover->SetSizeDelta({0, 0});
    cover->AddComponent<platform::Image>(); // the table's background, and it takes the pointer
    platform::Node* strip = cover->CreateChild("Strip");
    strip->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    auto* back = strip->AddComponent<platform::Image>("images/ui/status_strip");
    back->SetSlice({36, 36, 36, 36});
    back->SetColor(kStrip);
    back->SetHitTestable(false);
    platform::Node* label = strip->CreateChild("Loading");
    label->SetAnchors({0, 0.5f}, {0, 0.5f});
    label->SetPivot({0, 0.5f});
    auto* word = label->AddComponent<platform::Text>("Loading");
    word->SetColor(kInk);
    word->SetAlign(platform::TextAlign::Right);
    platform::Node* dotsNode = strip->CreateChild("Dots");
    dotsNode->SetAnchors({0, 0.5f}, {0, 0.5f});
    dotsNode->SetPivot({0, 0.5f});
    auto* dots = dotsNode->AddComponent<platform::Text>();
    dots->SetColor(kInk);
    dots->SetAlign(platform::TextAlign::Left);
    auto* scene = cover->AddComponent<LoadingScene>();
    scene->strip_ = strip;
    scene->label_ = word;
    scene->dots_ = dots;
    return scene;
}

} // namespace game::flow
