/*
 * Builds the shared frame of the long windows from plain nodes: a panel with a title strip, a
 * clipped viewport, a scrolling column and a back button. ScrollingFrame makes the frame inside a
 * window node, which NewWindowNode can supply, and hands back pointers to its parts. Callers then
 * add rows to the content node with Row or Heading, and the column's layout stacks them and sets
 * its height.
 */
#include "screens/ScrollingPanel.h"

#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "screens/WindowStyle.h"

namespace screens::style {

using platform::Node;

namespace {
constexpr float kMargin = 30;     // between the panel and the window's edges
constexpr float kTitleRoom = 170; // the title strip above the column
constexpr float kFootRoom = 190;  // the back button below it
constexpr platform::Color kHeading{40, 96, 64, 255};
} // namespace

// The caller owns the node until it is passed on. Anchors at opposite corners with no size
// difference make it exactly as large as its parent.
std::unique_ptr<Node> NewWindowNode(const std::string& name) {
    auto w = std::make_unique<Node>(name);
    w->SetAnchors({0, 0}, {1, 1});
    w->SetSizeDelta({0, 0});
    return w;
}

ScrollingWindow ScrollingFrame(Node& window, const std::string& title) {
    ScrollingWindow out;
    out.panel = WindowFrame(window, title, 1000);
    // As tall as the window's room, whatever the screen.
    out.panel->SetAnchors({0.5f, 0}, {0.5f, 1});
    // With the anchors stretched from bottom to top, the height is a difference from the window's:
    // a window 1920 high gives a panel of 1860.
    out.panel->SetSizeDelta({kPanelWidth, -2 * kMargin});
    out.panel->SetAnchoredPosition({0, 0});

    out.viewport = Stretch(*out.panel, "Viewport");
    // Also differences from the panel. A panel 1860 high leaves 1860 - 170 - 190 = 1500 for the
    // viewport.
    out.viewport->SetSizeDelta({-(kPanelWidth - kColumnWidth), -(kTitleRoom + kFootRoom)});
    // The foot takes 20 more than the title strip, so the centre moves up by half of that, 10.
    out.viewport->SetAnchoredPosition({0, (kFootRoom - kTitleRoom) / 2});
    out.viewport->AddComponent<platform::RectMask>();
    auto* catcher = out.viewport->AddComponent<platform::Image>();
    catcher->SetColor({0, 0, 0, 0}); // the gaps between rows take the drag too

    out.content = out.viewport->CreateChild("Content");
    out.content->SetAnchors({0.5f, 1}, {0.5f, 1});
    // The pivot at the top edge keeps the first row in place while the column grows downwards.
    out.content->SetPivot({0.5f, 1});
    // The height starts at zero because fitContent sets it from the rows: three headings of 84
    // make 10 + 3 * 84 + 2 * 12 + 20 = 306.
    out.content->SetSizeDelta({kColumnWidth, 0});
    out.content->SetAnchoredPosition({0, 0});
    auto* column = out.content->AddComponent<platform::VerticalLayoutGroup>();
    column->spacing = 12;
    column->childAlignment = {0.5f, 1};
    column->fitContent = true;
    column->padding.top = 10;
    column->padding.bottom = 20;

    auto* scroll = out.viewport->AddComponent<platform::ScrollView>();
    scroll->horizontal = false;
    scroll->SetContent(out.content);

    out.back = ActionButton(*out.panel, "Back", 2, "Back", {0.5f, 0}, {0, kFootRoom / 2 + 4},
                            {360, kButton.y}, {});
    return out;
}

Node* Row(Node& content, const std::string& name, float height) {
    Node* row = content.CreateChild(name);
    row->SetSizeDelta({kColumnWidth, height});
    return row;
}

platform::Text* LeftLabel(Node& node, const std::string& text, int size, platform::Color color) {
    platform::Text* t = Label(node, text, size, color);
    t->SetAlign(platform::TextAlign::Left);
    return t;
}

Node* ActionButton(Node& parent, const std::string& name, int skin, const std::string& caption,
                   platform::Vec2 anchor, platform::Vec2 pos, platform::Vec2 size,
                   std::function<void()> action) {
    Node* b = SkinnedButton(parent, name, skin, caption);
    // With both anchors at one point, the size set next is the button's real size, not a
    // difference from the parent's.
    b->SetAnchors(anchor, anchor);
    b->SetSizeDelta(size);
    b->SetAnchoredPosition(pos);
    // Relies on SkinnedButton having put a Button on the node.
    b->GetComponent<platform::Button>()->AddListener(std::move(action));
    return b;
}

Node* Heading(Node& content, const std::string& name, const std::string& text) {
    Node* row = Row(content, name, 84);
    Node* label = Stretch(*row, "Caption");
    LeftLabel(*label, text, 48, kHeading);
    return row;
}

} // namespace screens::style
