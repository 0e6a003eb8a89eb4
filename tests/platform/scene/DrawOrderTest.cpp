// The draw pass: sibling order, inactive subtrees, screen placement of turned
// and scaled nodes, redraw only after a change.
#include "common/RecordingRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/world/Scene.h"

#include <gtest/gtest.h>

#include <functional>

namespace platform {
namespace {

using testutil::DrawCall;
using testutil::RecordingRenderer;

// Draws small scenes through a recording renderer and checks what reaches it: order, screen
// rectangles, nine-slice pieces, and whether a redraw is asked for. The fixture pairs a 1080 by
// 1920 scene with one renderer. Picture gives a node an image named after it, and Drawn turns the
// recorded texture handles back into those names, so order can be compared as a list. The redraw
// tests alternate Step and Draw, since a draw has to settle earlier changes before a later one can
// be judged.
class DrawOrderTest : public ::testing::Test {
protected:
    Node* Picture(Node& parent, const std::string& name) {
        Node* n = parent.CreateChild(name);
        n->AddComponent<Image>(name);
        return n;
    }
    std::vector<std::string> Drawn() {
        // Calls are emptied before drawing, so the names describe this draw alone, while the table
        // of loaded names is kept to resolve handles loaded by earlier draws.
        renderer.calls.clear();
        scene.Draw(renderer);
        std::vector<std::string> names;
        for (const DrawCall& c : renderer.calls)
            for (const auto& [name, handle] : renderer.loaded)
                if (c.texture == handle)
                    names.push_back(name);
        return names;
    }
    Scene scene{1080, 1920};
    RecordingRenderer renderer;
};

TEST_F(DrawOrderTest, SiblingOrderIsDrawOrderAndInactiveSubtreesAreSkipped) {
    Node* pile = Picture(scene.Root(), "pile");
    Picture(*pile, "card1");
    Node* card2 = Picture(*pile, "card2");
    Picture(*card2, "card2-child");
    Picture(scene.Root(), "hud");
    using Names = std::vector<std::string>;
    // A parent comes before its children, and a whole subtree before the next sibling: card2-child
    // precedes hud.
    EXPECT_EQ(Drawn(), (Names{"pile", "card1", "card2", "card2-child", "hud"}));
    pile->SetAsLastSibling();
    EXPECT_EQ(Drawn(), (Names{"hud", "pile", "card1", "card2", "card2-child"}));
    // Switching off card2 also drops card2-child, whose own active state is not touched.
    card2->SetActive(false);
    EXPECT_EQ(Drawn(), (Names{"hud", "pile", "card1"}));
}

TEST_F(DrawOrderTest, NodeIsPlacedOnScreenWithYDownAndTurnsAboutItsPivot) {
    Node* card = Picture(scene.Root(), "card");
    card->SetSizeDelta({100, 140});
    card->SetPivot({0.5f, 0.5f});
    card->SetWorldPosition({300, 1520}); // 400 px below the screen's top edge
    card->SetLocalScale({2, 2});
    card->SetLocalRotation(30);
    // Called to refill renderer.calls; the returned names are not needed here.
    Drawn();
    ASSERT_EQ(renderer.calls.size(), 1u);
    const DrawCall& c = renderer.calls[0];
    EXPECT_FLOAT_EQ(c.dst.w, 200);
    EXPECT_FLOAT_EQ(c.dst.h, 280);
    // The pivot is at x 300 and half the scaled width is 100, so the left edge is 200. Likewise
    // the top is 400 - 140 = 260.
    EXPECT_FLOAT_EQ(c.dst.x, 200);
    EXPECT_FLOAT_EQ(c.dst.y, 260);
    EXPECT_FLOAT_EQ(c.pivotX, 100);
    EXPECT_FLOAT_EQ(c.pivotY, 140);
    EXPECT_NEAR(c.angle, -30, 1e-3f); // counter-clockwise in the scene is anticlockwise on screen
}

TEST_F(DrawOrderTest, RedrawIsNeededOnlyAfterAChange) {
    Node* card = Picture(scene.Root(), "card");
    scene.Step(0.016);
    EXPECT_TRUE(scene.NeedsRedraw());
    scene.Draw(renderer);
    scene.Step(0.016);
    EXPECT_FALSE(scene.NeedsRedraw());
    // No Step runs between this setter and the check, so the setter itself must mark the scene as
    // changed.
    card->SetAnchoredPosition({5, 0});
    EXPECT_TRUE(scene.NeedsRedraw());
    scene.Draw(renderer);
    card->GetComponent<Image>()->SetColor({255, 255, 255, 128});
    EXPECT_TRUE(scene.NeedsRedraw());
    scene.Draw(renderer);
    card->Destroy();
    // The check follows the safe point, so the test does not say whether Destroy alone asks for a
    // redraw.
    scene.SafePoint();
    EXPECT_TRUE(scene.NeedsRedraw());
}

// Game code sets many values every frame (a HUD its texts, a pile its cards' places);
// a value set again unchanged must leave an idle table idle.
TEST_F(DrawOrderTest, SettingAValueItAlreadyHasNeedsNoRedraw) {
    Node* card = Picture(scene.Root(), "card");
    Image* image = card->GetComponent<Image>();
    Text* label = card->CreateChild("label")->AddComponent<Text>("12:34");
    const RectTransform rect = card->Rect();
    struct Case {
        const char* name;
        std::function<void()> set;
    };
    // The cases run in turn on the same nodes, so none may leave a changed value behind. Those
    // passing literals, such as slice scale 1.0f or shrink false, rely on these being the values
    // the components start with.
    const Case cases[] = {
        {"rect", [&] { card->SetRect(rect); }},
        {"anchors", [&] { card->SetAnchors(rect.anchorMin, rect.anchorMax); }},
        {"pivot", [&] { card->SetPivot(rect.pivot); }},
        {"anchored position", [&] { card->SetAnchoredPosition(rect.anchoredPosition); }},
        {"local position", [&] { card->SetLocalPosition(card->LocalPosition()); }},
        {"size", [&] { card->SetSizeDelta(rect.sizeDelta); }},
        {"rotation", [&] { card->SetLocalRotation(card->LocalRotation()); }},
        {"scale", [&] { card->SetLocalScale(card->LocalScale()); }},
        {"active", [&] { card->SetActive(true); }},
        {"sprite", [&] { image->SetSprite("card"); }},
        {"region", [&] { image->SetRegion(image->Region()); }},
        {"slice", [&] { image->SetSlice(SliceBorder{}); }},
        {"slice scale", [&] { image->SetSliceScale(1.0f); }},
        {"colour", [&] { image->SetColor(image->GetColor()); }},
        {"text", [&] { label->SetText("12:34"); }},
        {"font", [&] { label->SetFont(label->Font()); }},
        {"font size", [&] { label->SetFontSize(label->FontSize()); }},
        {"alignment", [&] { label->SetAlign(label->Align()); }},
        {"vertical alignment", [&] { label->SetVAlign(label->VAlign()); }},
        {"wrap", [&] { label->SetWrap(label->Wrap()); }},
        {"shrink", [&] { label->SetShrinkToFit(false); }},
    };
    scene.Step(0.016);
    scene.Draw(renderer);
    for (const Case& c : cases) {
        c.set();
        // Stepping before the check also catches a change that would surface during the step.
        scene.Step(0.016);
        EXPECT_FALSE(scene.NeedsRedraw()) << c.name;
        // Drawn regardless, so that a failing case does not make the following ones fail too.
        scene.Draw(renderer);
    }
    // The counter-check: a text that really differs must still ask for a redraw.
    label->SetText("12:35");
    EXPECT_TRUE(scene.NeedsRedraw());
}

TEST_F(DrawOrderTest, NineSliceKeepsCornersAndStretchesTheMiddle) {
    Node* panel = scene.Root().CreateChild("panel");
    panel->SetSizeDelta({300, 200});
    panel->SetWorldPosition({150, 1820}); // the panel's top-left is the screen's top-left
    Image* image = panel->AddComponent<Image>("panel");
    image->SetSlice({10, 10, 10, 10}); // the recording renderer's textures are 64 × 64
    renderer.calls.clear();
    scene.Draw(renderer);
    // The pieces run row by row from the top left, which puts the middle at index 4 and the bottom
    // right at 8.
    ASSERT_EQ(renderer.calls.size(), 9u);
    const DrawCall& topLeft = renderer.calls[0];
    EXPECT_EQ(topLeft.src, (RectI{0, 0, 10, 10}));
    EXPECT_EQ(topLeft.dst, (RectF{0, 0, 10, 10}));
    const DrawCall& middle = renderer.calls[4];
    // Borders of 10 leave 64 - 20 = 44 source pixels each way, stretched to 300 - 20 = 280 by 200
    // - 20 = 180.
    EXPECT_EQ(middle.src, (RectI{10, 10, 44, 44}));
    EXPECT_EQ(middle.dst, (RectF{10, 10, 280, 180}));
    const DrawCall& bottomRight = renderer.calls[8];
    EXPECT_EQ(bottomRight.dst, (RectF{290, 190, 10, 10}));
}

} // namespace
} // namespace platform
