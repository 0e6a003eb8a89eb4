/*
 * Builds the nodes that windows are made of. Stretch and Place create a child and set its
 * geometry, while Panel and Label put a picture or text on an existing node. WindowFrame and
 * SkinnedButton combine these and return the node that callers fill or adjust further.
 */
#include "screens/WindowStyle.h"

#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace screens::style {

using platform::Node;
using platform::Vec2;

std::string ButtonSkin(int skin) {
    // Skins -1 and 3 both end up as button_0.
    if (skin < 0 || skin > 2)
        skin = 0;
    return "images/ui/button_" + std::to_string(skin);
}

Node* Stretch(Node& parent, const std::string& name) {
    Node* n = parent.CreateChild(name);
    n->SetAnchors({0, 0}, {1, 1});
    // With the anchors on the parent's corners, the size delta is added to the parent's size: zero
    // matches it, a negative value leaves a margin.
    n->SetSizeDelta({0, 0});
    n->SetAnchoredPosition({0, 0});
    return n;
}

Node* Place(Node& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size) {
    Node* n = parent.CreateChild(name);
    // Both anchors meet in one point, so the size delta is the child's whole size, whatever the
    // parent's.
    n->SetAnchors(anchor, anchor);
    n->SetSizeDelta(size);
    n->SetAnchoredPosition(position);
    return n;
}

void Panel(Node& node) {
    auto* img = node.AddComponent<platform::Image>("images/ui/window_panel");
    img->SetSlice({72, 72, 72, 72});
}

platform::Text* Label(Node& node, const std::string& text, int size, platform::Color color) {
    auto* t = node.AddComponent<platform::Text>(text);
    t->SetFontSize(size);
    t->SetColor(color);
    t->SetAlign(platform::TextAlign::Center);
    t->SetShrinkToFit(true, 18);
    return t;
}

Node* Picture(Node& parent, const std::string& name, const std::string& sprite, Vec2 anchor,
              Vec2 position, Vec2 size) {
    Node* n = Place(parent, name, anchor, position, size);
    n->AddComponent<platform::Image>(sprite)->SetHitTestable(false);
    return n;
}

Node* WindowFrame(Node& window, const std::string& title, float height) {
    Node* back = Stretch(window, "Backdrop");
    back->SetSizeDelta({4000, 4000}); // past the safe area's edges too
    auto* cover = back->AddComponent<platform::Image>();
    cover->SetColor(kBackdrop); // hit-testable: the table under a window takes no touch
    Node* panel = Place(window, "Panel", {0.5f, 0.5f}, {0, 0}, {kPanelWidth, height});
    Panel(*panel);
    panel->GetComponent<platform::Image>()->SetHitTestable(true);
    Node* strip = Place(*panel, "TitleStrip", {0.5f, 1}, {0, -20}, {kPanelWidth - 80, 120});
    // The pivot moves to the top edge, so the position is set again: the strip now hangs from 28
    // units below the panel's top, down to 148.
    strip->SetPivot({0.5f, 1});
    strip->SetAnchoredPosition({0, -28});
    auto* stripImg = strip->AddComponent<platform::Image>("images/ui/window_title");
    stripImg->SetSlice({48, 48, 48, 16});
    stripImg->SetHitTestable(false);
    Node* head = Stretch(*strip, "Head");
    // The strip is 960 - 80 = 880 by 120, which leaves the title 820 by 100 to shrink into.
    head->SetSizeDelta({-60, -20});
    Label(*head, title, kTitleSize, kTitle);
    return panel;
}

Node* SkinnedButton(Node& parent, const std::string& name, int skin, const std::string& caption,
                    bool withButton) {
    Node* b = parent.CreateChild(name);
    b->SetSizeDelta(kButton);
    auto* img = b->AddComponent<platform::Image>(ButtonSkin(skin));
    img->SetSlice({44, 40, 44, 48});
    img->SetSliceScale(0.5f); // borders that never meet, even on a short button
    // Without the platform Button, the caller has to supply what answers a press.
    if (withButton)
        b->AddComponent<platform::Button>();
    Node* label = Stretch(*b, "Caption");
    // The caption stretches with its button and keeps these margins when a caller resizes it: 272
    // by 132 leaves 232 by 108, and a width of 620 leaves 580.
    label->SetSizeDelta({-40, -24});
    Label(*label, caption, kButtonSize, kTitle);
    return b;
}

} // namespace screens::style
