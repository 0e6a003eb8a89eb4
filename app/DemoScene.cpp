/*
 * Builds a small card table whose button deals seven cards back and forth between two rows. The
 * nodes nest from the safe area through a scaled canvas to the table, so a turned screen refits
 * the outermost node and the rest is laid out inside it. Each press raises one shared count, from
 * which both the card places and the count's text are worked out.
 */
#include "app/DemoScene.h"

#include "platform/scene/Canvas.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <fmt/format.h>

#include <memory>
#include <string>

namespace app {

using namespace platform;

namespace {

// Keeps its node over the device's safe area (in screen pixels) as the screen turns.
class SafeAreaFitter : public ComponentOf<SafeAreaFitter> {
public:
    explicit SafeAreaFitter(const IDevice& device) : device_(&device) {}
    void OnAttached() override { Fit(); }
    void Start() override { Fit(); }
    // The size passed in is ignored, because Fit reads the device afresh.
    void OnScreenResized(Vec2) override { Fit(); }

private:
    void Fit() {
        const RectI safe = device_->SafeArea();
        const float h = float(device_->ScreenHeight());
        Node& node = GetNode();
        // Both anchors sit in the parent's lower left corner, so size and position are plain
        // pixels. With a screen 2000 high and a safe area at y 100, 1850 high, the node starts
        // 2000 - 1950 = 50 above the bottom.
        node.SetAnchors({0, 0}, {0, 0});
        node.SetPivot({0, 0});
        node.SetSize({float(safe.w), float(safe.h)});
        // Screen y runs down, the scene's up: the bottom inset is what lies below the rect.
        node.SetAnchoredPosition({float(safe.x), h - float(safe.y + safe.h)});
    }
    const IDevice* device_;
};

// Turns the screen the way the device is held, as the game does with its orientation set to follow.
class OrientationFollower : public ComponentOf<OrientationFollower> {
public:
    explicit OrientationFollower(IDevice& device) : device_(&device) {}
    void Update(double) override {
        const DeviceOrientation held = device_->SensorOrientation();
        // A reading that is neither upright nor lying leaves the screen as it is, and an
        // orientation already shown is not requested again on every frame.
        if ((IsUpright(held) || IsLying(held)) && held != device_->ScreenOrientation())
            device_->RequestScreenOrientation(held);
    }

private:
    IDevice* device_;
};

struct CardLook {
    const char* label;
    bool red;
};

// Needs one entry for each of the kDemoCards: a missing one would have a null label, which cannot
// become the string that Label takes.
const CardLook kCards[kDemoCards] = {{"A\u2665", true},  {"7\u2663", false}, {"Q\u2666", true},
                                     {"K\u2660", false}, {"3\u2665", true},  {"10\u2663", false},
                                     {"J\u2666", true}};

Node* Stretch(Node* node) {
    node->SetAnchors({0, 0}, {1, 1});
    node->SetSizeDelta({0, 0});
    node->SetAnchoredPosition({0, 0});
    return node;
}

Node* Label(Node* parent, const std::string& name, const std::string& text, int size, Color c) {
    Node* node = Stretch(parent->CreateChild(name));
    Text* t = node->AddComponent<Text>(text);
    t->SetFontSize(size);
    t->SetColor(c);
    t->SetAlign(TextAlign::Center);
    t->SetVAlign(VerticalAlign::Middle);
    return node;
}

// Where card i lies after n deals: a row that shifts one place each deal.
Vec2 CardPlace(int i, int deals) {
    // The slot wraps round: after one deal card 6 gets (6 + 1) % 7 = 0, so x is -390 and y is
    // -100. Slots are 130 apart, which leaves a gap of 10 between cards 120 wide.
    const int slot = (i + deals) % kDemoCards;
    return {-390.0f + 130.0f * float(slot), (deals % 2 == 0) ? 200.0f : -100.0f};
}

} // namespace

void BuildDemoScene(Scene& scene, IDevice& device) {
    scene.Root().AddComponent<OrientationFollower>(device);
    Node* safe = scene.Root().CreateChild("SafeArea");
    safe->AddComponent<SafeAreaFitter>(device);

    Node* canvas = Stretch(safe->CreateChild("Canvas"));
    Canvas* scaler = canvas->AddComponent<Canvas>();
    scaler->scaleMode = Canvas::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080, 1920};
    scaler->matchWidthOrHeight = 0.5f;
    scaler->Apply();

    Node* table = Stretch(canvas->CreateChild("Table"));
    table->AddComponent<Image>()->SetColor({18, 110, 52, 255});
    // Keeps the backdrop, which fills the whole canvas, out of hit testing.
    table->GetComponent<Image>()->SetHitTestable(false);

    Node* title = table->CreateChild("Title");
    title->SetAnchors({0, 1}, {1, 1});
    title->SetPivot({0.5f, 1});
    title->SetSizeDelta({0, 160});
    title->SetAnchoredPosition({0, -40});
    Label(title, "Text", "Solitaire", 96, {255, 255, 255, 255});

    for (int i = 0; i < kDemoCards; ++i) {
        Node* card = table->CreateChild(fmt::format("Card{}", i));
        card->SetSize({120, 170});
        card->SetAnchoredPosition(CardPlace(i, 0));
        card->AddComponent<Image>()->SetColor({250, 250, 245, 255});
        const Color ink = kCards[i].red ? Color{200, 20, 30, 255} : Color{20, 20, 20, 255};
        Label(card, "Label", kCards[i].label, 44, ink);
    }

    Node* count = table->CreateChild("DealCount");
    count->SetSize({800, 80});
    count->SetAnchoredPosition({0, -290});
    Label(count, "Text", "Deals: 0", 48, {230, 240, 230, 255});

    Node* button = table->CreateChild("DealButton");
    button->SetSize({360, 130});
    button->SetAnchoredPosition({0, -440});
    button->AddComponent<Image>()->SetColor({240, 190, 40, 255}); // the button fades to its tints
    Label(button, "Label", "Deal", 60, {40, 30, 10, 255});
    // The count is shared with the listener, which is called after this function has returned. The
    // listener holds the scene by reference, so the scene must outlive the button.
    auto deals = std::make_shared<int>(0);
    Button* deal = button->AddComponent<Button>();
    // Same colour as the image above; change the two together.
    deal->normalTint = {240, 190, 40, 255};
    deal->pressedTint = {200, 150, 20, 255};
    deal->AddListener([&scene, table, count, deals] {
        ++*deals;
        // Cards are found again by the names given at creation. Each target follows from the count
        // alone, however far an earlier slide has got.
        for (int i = 0; i < kDemoCards; ++i)
            if (Node* card = table->FindChild(fmt::format("Card{}", i)))
                scene.Tweens().MoveAnchored(*card, CardPlace(i, *deals), 0.4, Ease::OutQuad);
        count->FindChild("Text")->GetComponent<Text>()->SetText(fmt::format("Deals: {}", *deals));
    });
}

} // namespace app
