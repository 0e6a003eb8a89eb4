/*
 * Builds the splash's nodes once, then keeps the logo and caption sized to the screen. The builder
 * gives those two children no size; the layout component finds them by name each frame and sizes
 * them, so the names must match in both places.
 */
#include "game/flow/SplashBuilder.h"

#include "game/flow/SplashScreen.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/world/Scene.h"

#include <algorithm>

namespace game::flow {

namespace {
/// Keeps the logo square and centred whatever the screen's shape.
class SplashLayout : public platform::ComponentOf<SplashLayout> {
public:
    void LateUpdate(double) override {
        platform::Scene* scene = GetScene();
        if (!scene)
            return;
        const platform::Vec2 s = scene->ScreenSize();
        // On a 1080 by 1920 screen side is 648, which makes the caption 864 wide and about 104
        // high, with font size 58.
        const float side = std::min(s.x, s.y) * 0.6f;
        if (platform::Node* logo = GetNode().FindChild("Logo"))
            logo->SetSizeDelta({side, side});
        if (platform::Node* title = GetNode().FindChild("Loading")) {
            title->SetSizeDelta({s.x * 0.8f, side * 0.16f});
            title->SetAnchoredPosition({0, -side * 0.62f});
            title->GetComponent<platform::Text>()->SetFontSize(static_cast<int>(side * 0.09f));
        }
    }
};
} // namespace

SplashScreen* BuildSplash(platform::Scene& scene) {
    platform::Node* splash = scene.Root().CreateChild("Splash");
    // Corner anchors with a zero size delta make the splash fill its parent.
    splash->SetAnchors({0, 0}, {1, 1});
    splash->SetSizeDelta({0, 0});
    splash->AddComponent<platform::Image>()->SetColor({14, 84, 52, 255});
    platform::Node* logo = splash->CreateChild("Logo");
    logo->AddComponent<platform::Image>("images/logo/splash")->SetHitTestable(false);
    platform::Node* loading = splash->CreateChild("Loading");
    // The escaped bytes are the UTF-8 form of the single ellipsis character.
    auto* text = loading->AddComponent<platform::Text>("Loading\xE2\x80\xA6");
    text->SetColor({236, 244, 232, 255});
    text->SetAlign(platform::TextAlign::Center);
    splash->AddComponent<SplashLayout>();
    return splash->AddComponent<SplashScreen>();
}

} // namespace game::flow
