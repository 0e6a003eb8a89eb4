#include "screens/StorageNotice.h"

#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/world/Scene.h"

#include <algorithm>

namespace screens {

StorageNotice& StorageNotice::Show(platform::Scene& scene, const std::string& text) {
    platform::Node* node = scene.Root().CreateChild(kNodeName);
    // A dark strip across the lower middle of the screen, clear of the bars at either edge.
    node->SetAnchors({0.04f, 0.2f}, {0.96f, 0.2f});
    node->SetPivot({0.5f, 0.5f});
    auto* strip = node->AddComponent<platform::Image>();
    strip->SetColor({20, 24, 28, 220});
    strip->SetHitTestable(false);
    platform::Node* line = node->CreateChild("Text");
    line->SetAnchors({0.03f, 0.0f}, {0.97f, 1.0f});
    line->SetSizeDelta({0, 0});
    auto* label = line->AddComponent<platform::Text>(text);
    label->SetColor({250, 236, 200, 255});
    label->SetAlign(platform::TextAlign::Center);
    label->SetVAlign(platform::VerticalAlign::Middle);
    label->SetWrap(true);
    label->SetShrinkToFit(true, 10);
    StorageNotice* notice = node->AddComponent<StorageNotice>();
    notice->text_ = text;
    return *notice;
}

void StorageNotice::Update(double dt) {
    shown_ += dt;
    if (shown_ >= kShownSeconds)
        GetNode().Destroy();
}

void StorageNotice::LateUpdate(double) {
    // Sized to the screen as it is now (a turn swaps the sides).
    platform::Scene* scene = GetScene();
    if (!scene)
        return;
    const platform::Vec2 s = scene->ScreenSize();
    const float side = std::min(s.x, s.y);
    GetNode().SetSizeDelta({0, side * 0.13f});
    if (platform::Node* line = GetNode().FindChild("Text"))
        line->GetComponent<platform::Text>()->SetFontSize(static_cast<int>(side * 0.04f));
}

} // namespace screens
