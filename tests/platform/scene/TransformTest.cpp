// Rect transform math: anchors, pivots, world and local round trips, re-parenting.
#include "platform/scene/Canvas.h"
#include "platform/scene/Node.h"
#include "platform/world/Scene.h"

#include "platform/input/InputEvents.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Coordinates here reach 3840, where neighbouring floats lie about 0.00024 apart, so this leaves
// room for only a few rounding steps.
constexpr float kEps = 1e-3f;

void ExpectNear(Vec2 actual, Vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, kEps) << what;
    EXPECT_NEAR(actual.y, expected.y, kEps) << what;
}

struct AnchorCase {
    const char* name;
    // The input, in the order SetRect takes it.
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    // The expected results: localPosition is the child's pivot seen from the parent's pivot, and
    // rectMin is the child's lower-left corner seen from its own pivot.
    Vec2 size, localPosition, rectMin;
};

// Parent: 200 × 100, pivot at its centre, so its local space runs from (-100, -50) to (100, 50).
TEST(RectTransform, SizeAndPositionFollowAnchorsAndPivot) {
    // Size is the anchor span times the parent's size, plus sizeDelta. The position is the point
    // the pivot picks between the anchors, plus anchoredPosition; rectMin is minus pivot times
    // size. For "top strip" the size is (1 × 200 + 0, 0 × 100 + 30) = (200, 30), the anchor point
    // (0, 50) moves by (0, -5) to (0, 45), and rectMin is (-0.5 × 200, -1 × 30) = (-100, -30).
    const AnchorCase cases[] = {
        {"centre point",
         {.5f, .5f},
         {.5f, .5f},
         {.5f, .5f},
         {10, 20},
         {50, 40},
         {50, 40},
         {10, 20},
         {-25, -20}},
        {"lower-left point",
         {0, 0},
         {0, 0},
         {0, 0},
         {5, 5},
         {20, 10},
         {20, 10},
         {-95, -45},
         {0, 0}},
        {"stretched with margins",
         {0, 0},
         {1, 1},
         {.5f, .5f},
         {0, 0},
         {-20, -10},
         {180, 90},
         {0, 0},
         {-90, -45}},
        {"top strip", {0, 1}, {1, 1}, {.5f, 1}, {0, -5}, {0, 30}, {200, 30}, {0, 45}, {-100, -30}},
        {"lower-right point",
         {1, 0},
         {1, 0},
         {1, 0},
         {-10, 10},
         {40, 40},
         {40, 40},
         {90, -40},
         {-40, 0}},
    };
    for (const auto& c : cases) {
        Node parent("P");
        // With no parent to stretch against, the size is simply sizeDelta.
        parent.SetSizeDelta({200, 100});
        Node* child = parent.CreateChild("C");
        child->SetRect({c.anchorMin, c.anchorMax, c.pivot, c.anchoredPosition, c.sizeDelta});
        ExpectNear(child->Size(), c.size, c.name);
        ExpectNear(child->LocalPosition(), c.localPosition, c.name);
        ExpectNear(child->GetLocalRect().min, c.rectMin, c.name);
        // Setting the local position back gives the same anchored position.
        child->SetLocalPosition(c.localPosition);
        ExpectNear(child->Rect().anchoredPosition, c.anchoredPosition, c.name);
    }
}

// The rect values mean the same whatever order they are set in: a pivot set after the
// anchored position does not move a stretched rect.
TEST(RectTransform, SettingValuesOneByOneInAnyOrderGivesTheRectOfSetRect) {
    const RectTransform wanted[] = {
        {{0, 0}, {1, 1}, {0, 1}, {0, 0}, {0, 0}},             // fills the parent, pivot top-left
        {{0, 1}, {1, 1}, {0.5f, 1}, {0, -40}, {0, 160}},      // a title strip
        {{0, 0}, {1, 0}, {1, 0}, {-10, 20}, {-40, 100}},      // a bottom bar with margins
        {{.5f, .5f}, {.5f, .5f}, {0, 0}, {30, 40}, {50, 60}}, // point anchors
    };
    for (const RectTransform& r : wanted) {
        Node parent("P");
        parent.SetSizeDelta({200, 100});
        Node* all = parent.CreateChild("All");
        all->SetRect(r);
        Node* pivotLast = parent.CreateChild("PivotLast");
        pivotLast->SetAnchors(r.anchorMin, r.anchorMax);
        pivotLast->SetSizeDelta(r.sizeDelta);
        pivotLast->SetAnchoredPosition(r.anchoredPosition);
        // Leaves anchoredPosition and sizeDelta as they are. On a stretched axis the anchor point
        // shifts along with the pivot: in the first case the local position goes from (0, 0) to
        // (-100, 50) and the rect's min from (-100, -50) to (0, -100), so the corner stays at
        // (-100, -50).
        pivotLast->SetPivot(r.pivot);
        EXPECT_EQ(pivotLast->Rect(), all->Rect());
        // Position plus rect min is the corner in the parent's space only because neither child is
        // rotated or scaled.
        ExpectNear(pivotLast->LocalPosition() + pivotLast->GetLocalRect().min,
                   all->LocalPosition() + all->GetLocalRect().min, "lower-left corner");
        ExpectNear(pivotLast->Size(), all->Size(), "size");
    }
}

TEST(RectTransform, OffsetsMoveOneCornerAndKeepTheOther) {
    Node parent("P");
    parent.SetSizeDelta({200, 100});
    Node* panel = parent.CreateChild("Panel");
    // An off-centre pivot, so that arithmetic which assumes the centre fails.
    panel->SetRect({{0, 0}, {1, 1}, {0.25f, 0.75f}, {0, 0}, {0, 0}}); // fills the parent
    panel->SetOffsetMin({10, 20});  // inset 10 from the left, 20 from the bottom
    // Must leave the lower-left corner where the line before put it. The size shrinks from 200 ×
    // 100 to 190 × 80 and then to 160 × 75.
    panel->SetOffsetMax({-30, -5}); // inset 30 from the right, 5 from the top
    ExpectNear(panel->OffsetMin(), {10, 20}, "lower-left offset");
    ExpectNear(panel->OffsetMax(), {-30, -5}, "upper-right offset");
    const LocalRect r = panel->GetLocalRect();
    // The parent's corners are (-100, -50) and (100, 50); adding the offsets gives (-90, -30) and
    // (70, 45).
    ExpectNear(panel->LocalPosition() + r.min, {-90, -30}, "lower-left corner in the parent");
    ExpectNear(panel->LocalPosition() + r.Max(), {70, 45}, "upper-right corner in the parent");
}

TEST(RectTransform, StretchedChildFollowsParentResize) {
    Node parent("P");
    parent.SetSizeDelta({200, 100});
    Node* bar = parent.CreateChild("Bar");
    bar->SetRect({{0, 1}, {1, 1}, {.5f, 1}, {0, 0}, {0, 20}});
    // Nothing is set on the bar afterwards, so its values must follow from the parent's new size:
    // the width is the full 400, the height stays 20 because both anchors share one y, and the top
    // edge lies at 300 / 2 = 150.
    parent.SetSizeDelta({400, 300});
    ExpectNear(bar->Size(), {400, 20}, "width follows");
    ExpectNear(bar->LocalPosition(), {0, 150}, "stays at the top edge");
}

TEST(RectTransform, WorldTransformAppliesParentRotationAndScaleAboutPivot) {
    Node parent("P");
    parent.SetSizeDelta({200, 100});
    parent.SetLocalPosition({300, 400});
    parent.SetLocalRotation(90);
    parent.SetLocalScale({2, 2});
    Node* child = parent.CreateChild("C");
    // The child keeps its default centre anchors and the parent its centre pivot, so this is also
    // its local position.
    child->SetAnchoredPosition({10, 20});
    // (10, 20) scaled by 2 is (20, 40); turned 90° counter-clockwise it is (-40, 20).
    ExpectNear(child->WorldPosition(), {260, 420}, "pivot");
    EXPECT_NEAR(child->WorldRotation(), 90, kEps);
    ExpectNear(child->WorldScale(), {2, 2}, "scale");
}

TEST(RectTransform, WorldAndLocalRoundTrip) {
    Node a("A");
    a.SetLocalPosition({120, -30});
    a.SetLocalRotation(33);
    // Uneven scale above a rotated child skews the child's axes, so the inverse has to undo the
    // whole chain of transforms; a single combined angle and scale would not do.
    a.SetLocalScale({1.5f, 0.75f});
    Node* b = a.CreateChild("B");
    b->SetPivot({0.2f, 0.9f});
    b->SetLocalPosition({-14, 60});
    b->SetLocalRotation(-71);
    b->SetLocalScale({0.5f, 2});
    const Vec2 points[] = {{0, 0}, {10, -5}, {-250, 33.5f}};
    for (Vec2 p : points) {
        ExpectNear(b->InverseTransformPoint(b->TransformPoint(p)), p, "local → world → local");
        // Also moves b, so the next point is converted from a different placement.
        b->SetWorldPosition(p);
        ExpectNear(b->WorldPosition(), p, "world position set and read");
    }
}

struct ReparentCase {
    const char* name;
    bool stretchedChild;
};

TEST(RectTransform, ReparentKeepingWorldKeepsPositionRotationAndScale) {
    const ReparentCase cases[] = {{"point-anchored child", false}, {"stretched child", true}};
    for (const auto& c : cases) {
        Node root("Root");
        root.SetSizeDelta({1000, 1000});
        Node* from = root.CreateChild("From");
        from->SetLocalPosition({100, 200});
        from->SetLocalRotation(30);
        // The scales in this test are even on both axes. With uneven ones, a turned child could
        // end up skewed, which no position, rotation and scale under the new parent could
        // reproduce.
        from->SetLocalScale({2, 2});
        Node* to = root.CreateChild("To");
        // Anchors, pivot and size differ from those of "From", so the child's anchored position
        // has to be worked out anew and cannot just be carried over.
        to->SetAnchors({0, 0}, {0, 0});
        to->SetSizeDelta({300, 50});
        to->SetPivot({0, 1});
        to->SetLocalPosition({-50, 80});
        to->SetLocalRotation(-45);
        to->SetLocalScale({0.5f, 0.5f});
        Node* child = from->CreateChild("Child");
        if (c.stretchedChild)
            child->SetAnchors({0, 0}, {1, 1});
        child->SetLocalPosition({10, 0});
        child->SetLocalRotation(15);
        child->SetLocalScale({1.5f, 1.5f});
        const Vec2 pos = child->WorldPosition();
        const float rot = child->WorldRotation();
        const Vec2 scale = child->WorldScale();
        // A point away from the pivot shows a wrong rotation or scale that the pivot's own
        // position would hide.
        const Vec2 corner = child->TransformPoint({7, 9});

        // World rotation is 30 + 15 = 45 and world scale 2 × 1.5 = 3. Under "To", at -45 and 0.5,
        // the local values must become 90 and 6 to keep them.
        child->SetParent(*to);
        EXPECT_EQ(child->Parent(), to) << c.name;
        EXPECT_EQ(to->Child(to->ChildCount() - 1), child) << c.name;
        ExpectNear(child->WorldPosition(), pos, c.name);
        EXPECT_NEAR(child->WorldRotation(), rot, kEps) << c.name;
        ExpectNear(child->WorldScale(), scale, c.name);
        ExpectNear(child->TransformPoint({7, 9}), corner, c.name);
    }
}

TEST(RectTransform, ReparentWithoutKeepingWorldKeepsLocalValues) {
    Node root("Root");
    Node* a = root.CreateChild("A");
    a->SetLocalPosition({50, 50});
    Node* b = root.CreateChild("B");
    Node* child = a->CreateChild("Child");
    child->SetAnchoredPosition({3, 4});
    // With false the local values stay and the world position changes: the child was at (53, 54)
    // under A and lands at (3, 4), as B sits at the root's origin.
    child->SetParent(*b, false);
    ExpectNear(child->Rect().anchoredPosition, {3, 4}, "anchored position unchanged");
    ExpectNear(child->WorldPosition(), {3, 4}, "now relative to B");
}

TEST(Hierarchy, RefusesCyclesAndRootMoves) {
    Node root("Root");
    Node* a = root.CreateChild("A");
    Node* b = a->CreateChild("B");
    // Hanging a node under its own descendant would cut both off from the root and turn the parent
    // chain into a loop.
    EXPECT_THROW(a->SetParent(*b), std::logic_error);
    EXPECT_THROW(a->SetParent(*a), std::logic_error);
    Node other("Other");
    EXPECT_THROW(root.SetParent(other), std::logic_error);
    // A refused move must leave the hierarchy as it was.
    EXPECT_EQ(b->Parent(), a);
}

TEST(Hierarchy, SiblingOrderAndLookup) {
    Node root("Root");
    Node* a = root.CreateChild("A");
    Node* b = root.CreateChild("B");
    Node* c = root.CreateChild("C");
    Node* deep = b->CreateChild("Panel")->CreateChild("Play");
    // The order goes from A, B, C to B, C, A here, and to C, B, A after the next move.
    a->SetAsLastSibling();
    EXPECT_EQ(root.Child(0), b);
    EXPECT_EQ(root.Child(2), a);
    c->SetAsFirstSibling();
    EXPECT_EQ(root.Child(0), c);
    EXPECT_EQ(a->SiblingIndex(), 2u);
    // The path given to Find begins with a child's name, whereas Path() below begins with the
    // root's own. FindDescendant takes a bare name and looks at any depth.
    EXPECT_EQ(root.Find("B/Panel/Play"), deep);
    EXPECT_EQ(root.Find("B/Nope/Play"), nullptr);
    EXPECT_EQ(root.FindDescendant("Play"), deep);
    EXPECT_EQ(deep->Path(), "Root/B/Panel/Play");
}

struct CanvasCase {
    Canvas::ScaleMode mode;
    // 0 follows the width, 1 the height, and values between blend the two ratios by powers. For
    // 540 × 3840 at 0.5 the ratios are 0.5 and 2, giving 1, where a plain average would give 1.25.
    float match;
    Vec2 screen;
    float scale;
};

TEST(Canvas, ScaleFactorMatchesWidthHeightOrBlend) {
    // Reference 1080 × 1920.
    const CanvasCase cases[] = {
        {Canvas::ScaleMode::ScaleWithScreenSize, 0.0f, {540, 1920}, 0.5f},
        {Canvas::ScaleMode::ScaleWithScreenSize, 1.0f, {540, 1920}, 1.0f},
        {Canvas::ScaleMode::ScaleWithScreenSize, 0.5f, {540, 3840}, 1.0f}, // √(0.5 × 2)
        {Canvas::ScaleMode::ScaleWithScreenSize, 0.0f, {1080, 2340}, 1.0f},
        {Canvas::ScaleMode::ScaleWithScreenSize, 1.0f, {2048, 1536}, 0.8f},
        {Canvas::ScaleMode::ConstantPixelSize, 0.0f, {2048, 1536}, 1.0f},
    };
    for (const auto& c : cases) {
        Scene scene(int(c.screen.x), int(c.screen.y));
        Node* node = scene.Root().CreateChild("Canvas");
        Canvas* canvas = node->AddComponent<Canvas>();
        canvas->scaleMode = c.mode;
        canvas->matchWidthOrHeight = c.match;
        canvas->Apply();
        // The node's size is the screen divided by this scale: 540 × 1920 at 0.5 makes it 1080 ×
        // 3840 units, which scale back to exactly the screen.
        EXPECT_NEAR(canvas->CurrentScale(), c.scale, kEps);
        // The canvas covers the screen exactly: its corners land on the screen's corners.
        ExpectNear(node->TransformPoint(node->GetLocalRect().min), {0, 0}, "lower-left");
        ExpectNear(node->TransformPoint(node->GetLocalRect().Max()), c.screen, "upper-right");
    }
}

TEST(Canvas, FollowsScreenResize) {
    Scene scene(1080, 1920);
    Node* node = scene.Root().CreateChild("Canvas");
    Canvas* canvas = node->AddComponent<Canvas>();
    canvas->scaleMode = Canvas::ScaleMode::ScaleWithScreenSize;
    canvas->Apply();
    // No Step or second Apply follows, so the event alone must bring the canvas up to date. Both
    // ratios are 2, which makes the result independent of the match value.
    scene.HandleInput(ResizeEvent(2160, 3840));
    EXPECT_NEAR(canvas->CurrentScale(), 2.0f, kEps);
    ExpectNear(node->Size(), {1080, 1920}, "reference units");
    // In screen pixels this is half of 2160 × 3840; that it equals the reference size is a
    // coincidence of the numbers chosen.
    ExpectNear(node->WorldPosition(), {1080, 1920}, "centred");
}

} // namespace
} // namespace platform
