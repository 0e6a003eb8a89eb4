// Scroll views (drag, edges, clipping) and the layout groups.
#include "common/RecordingRenderer.h"
#include "platform/input/InputEvents.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "platform/world/Scene.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using namespace testutil;

// A 400 × 400 viewport centred at screen (500, 500) over a 400 × 1000 list of ten
// 100-high rows laid out from the top.
class ScrollTest : public ::testing::Test {
protected:
    // Builds the tree from the outside in and ends with one step, so that every test starts with
    // the rows already laid out.
    void SetUp() override {
        view = scene.Root().CreateChild("Scroll");
        view->SetSizeDelta({400, 400});
        view->SetWorldPosition(scene.ScreenToWorld(500, 500));
        view->AddComponent<Image>();
        view->AddComponent<RectMask>();
        content = view->CreateChild("Content");
        // Anchored along the viewport's top edge with the pivot at its own top centre, the content
        // has anchoredPosition.y 0 at the start of the list, and the value grows as the list moves
        // up. The zero size delta makes it as wide as the viewport.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 0});
        auto* layout = content->AddComponent<VerticalLayoutGroup>();
        // The rows are created with width 0 and get their width from the group; without it a press
        // at x 500 would have no row to land on. Fitting then makes the content 10 × 100 = 1000
        // high.
        layout->controlChildWidth = true;
        layout->fitContent = true;
        for (int i = 0; i < 10; ++i) {
            Node* row = content->CreateChild("Row" + std::to_string(i));
            row->SetSizeDelta({0, 100});
            row->AddComponent<Image>();
            // `i` is captured by value because the loop variable is gone by the time a click
            // arrives.
            row->AddComponent<Button>()->AddListener([this, i] { clicked.push_back(i); });
        }
        scroll = view->AddComponent<ScrollView>();
        scroll->SetContent(content);
        // Without inertia the list stays where the finger leaves it, so positions can be compared
        // exactly; the flick test turns it back on.
        scroll->inertia = false;
        scene.Step(0.016);
    }
    // Presses at screen y 600, inside the viewport's 300 to 700, moves in four equal parts with a
    // step after each, and releases at the last point. Screen y grows downward, so a negative `dy`
    // moves up: -250 passes 537.5, 475 and 412.5 and ends at 350. Later points may lie far outside
    // the viewport.
    void DragBy(float dy) {
        scene.HandleInput(PointerDownEvent(500, 600));
        for (int i = 1; i <= 4; ++i) {
            scene.HandleInput(PointerMoveEvent(500, 600 + dy * i / 4));
            scene.Step(0.016);
        }
        scene.HandleInput(PointerUpEvent(500, 600 + dy));
    }
    // How far the list has scrolled: 0 at the top, 1000 - 400 = 600 at the bottom.
    float ContentTopY() const { return content->Rect().anchoredPosition.y; }

    Scene scene{1080, 1920};
    Node* view = nullptr;
    Node* content = nullptr;
    ScrollView* scroll = nullptr;
    std::vector<int> clicked;
};

TEST_F(ScrollTest, ContentFitsItsRowsAndStartsAtTheTop) {
    EXPECT_FLOAT_EQ(content->Size().y, 1000);
    EXPECT_FLOAT_EQ(ContentTopY(), 0);
    // The vertical position runs against the offset: 1 at the top, 0 at the bottom.
    EXPECT_FLOAT_EQ(scroll->VerticalPosition(), 1);
}

TEST_F(ScrollTest, DraggingUpScrollsAndStopsAtTheEdges) {
    DragBy(-250); // finger moves up the screen: the list follows
    EXPECT_NEAR(ContentTopY(), 250, 1e-3f);
    // Each drag goes on from where the last one ended: 250 + 2000 is cut to 600, and the later 600
    // - 3000 is cut to 0.
    DragBy(-2000);
    EXPECT_NEAR(ContentTopY(), 600, 1e-3f); // its bottom reached the viewport's bottom
    EXPECT_NEAR(scroll->VerticalPosition(), 0, 1e-3f);
    DragBy(3000);
    EXPECT_NEAR(ContentTopY(), 0, 1e-3f);
    EXPECT_TRUE(clicked.empty()); // a drag that starts on a row never clicks it
}

TEST_F(ScrollTest, TapClicksTheRowUnderTheFingerAfterScrolling) {
    scroll->SetVerticalPosition(0.5f); // 300 scrolled
    EXPECT_NEAR(ContentTopY(), 300, 1e-3f);
    // Screen y 310 is 10 below the viewport's top: content y 310, row 3.
    scene.HandleInput(PointerDownEvent(500, 310));
    // No step runs between setting the position and the tap, so hit testing must already use the
    // scrolled place of the rows.
    scene.HandleInput(PointerUpEvent(500, 310));
    EXPECT_EQ(clicked, (std::vector<int>{3}));
}

TEST_F(ScrollTest, RowsOutsideTheViewportAreNotHitAndDrawingIsClipped) {
    // Screen y 750 is below the viewport (which ends at 700) but over row 4.
    scene.HandleInput(PointerDownEvent(500, 750));
    scene.HandleInput(PointerUpEvent(500, 750));
    EXPECT_TRUE(clicked.empty());
    RecordingRenderer renderer;
    scene.Draw(renderer);
    // The fatal checks here and on `push` stop the test before an empty list or an end iterator is
    // read.
    ASSERT_GE(renderer.calls.size(), 3u);
    const auto push =
        std::find_if(renderer.calls.begin(), renderer.calls.end(),
                     [](const DrawCall& c) { return c.kind == DrawCall::Kind::PushClip; });
    ASSERT_NE(push, renderer.calls.end());
    // The viewport's corner is its centre less half its size, 500 - 200 = 300 both ways. It is the
    // only thing in the scene, so closing its clip must be the last call.
    EXPECT_EQ(push->clip, (RectI{300, 300, 400, 400}));
    EXPECT_EQ(renderer.calls.back().kind, DrawCall::Kind::PopClip);
}

TEST_F(ScrollTest, FlickGlidesOnAndSlowsDown) {
    scroll->inertia = true;
    DragBy(-100);
    const float released = ContentTopY();
    scene.Step(0.1);
    const float after = ContentTopY();
    EXPECT_GT(after, released);
    // Ten seconds of gliding must stay within the 600 limit, give or take rounding, and end at a
    // velocity of exactly 0 instead of fading for ever.
    for (int i = 0; i < 100; ++i)
        scene.Step(0.1);
    EXPECT_LE(ContentTopY(), 600.001f);
    EXPECT_FLOAT_EQ(scroll->Velocity().y, 0);
}

// The top-left corners of a group's children, relative to the group's top-left corner.
std::vector<Vec2> Corners(Node& group) {
    std::vector<Vec2> out;
    // Works in the group's own space, where y points up. A child's position plus its rect's left
    // and top gives its corner, which holds only for children that are neither scaled nor turned.
    // The y difference is flipped so that results grow downward, as in a picture.
    const LocalRect g = group.GetLocalRect();
    const Vec2 topLeft{g.min.x, g.Max().y};
    for (std::size_t i = 0; i < group.ChildCount(); ++i) {
        Node* c = group.Child(i);
        const LocalRect r = c->GetLocalRect();
        const Vec2 p = c->LocalPosition() + Vec2{r.min.x, r.Max().y};
        out.push_back({p.x - topLeft.x, topLeft.y - p.y});
    }
    return out;
}

// The root here belongs to no scene, so nothing steps it and the tests call ForceLayout
// themselves; the nested-group test brings its own Scene.
class LayoutTest : public ::testing::Test {
protected:
    Node* Group(Vec2 size) {
        Node* g = root.CreateChild("Group");
        g->SetSizeDelta(size);
        return g;
    }
    void Children(Node& g, int n, Vec2 size) {
        for (int i = 0; i < n; ++i)
            g.CreateChild("c" + std::to_string(i))->SetSizeDelta(size);
    }
    Node root{"Root"};
};

TEST_F(LayoutTest, VerticalStacksWithPaddingSpacingAndAlignment) {
    Node* g = Group({300, 400});
    Children(*g, 3, {100, 50});
    auto* v = g->AddComponent<VerticalLayoutGroup>();
    v->padding = {10, 10, 20, 20};
    v->spacing = 5;
    v->childAlignment = {0.5f, 1};
    v->ForceLayout();
    // Across, 300 less 10 on each side leaves 280, and a 100-wide child centred in it starts at 10
    // + 90 = 100. Down, the first starts at the top padding of 20 and each next one 50 + 5 lower.
    EXPECT_EQ(Corners(*g), (std::vector<Vec2>{{100, 20}, {100, 75}, {100, 130}}));
    g->Child(1)->SetActive(false); // hidden children take no room
    v->ForceLayout();
    // Child 2 moves up into the place the hidden child 1 had, with no double spacing left behind.
    EXPECT_EQ(Corners(*g)[2], (Vec2{100, 75}));
}

TEST_F(LayoutTest, HorizontalSharesWidthWhenExpanding) {
    Node* g = Group({320, 60});
    Children(*g, 3, {10, 10});
    auto* h = g->AddComponent<HorizontalLayoutGroup>();
    h->spacing = 10;
    h->controlChildWidth = h->expandChildWidth = h->controlChildHeight = true;
    h->ForceLayout();
    // Two gaps of 10 leave 300 of the 320, so each child grows from 10 to 100 wide, and starts lie
    // 110 apart.
    EXPECT_EQ(Corners(*g), (std::vector<Vec2>{{0, 0}, {110, 0}, {220, 0}}));
    EXPECT_EQ(g->Child(2)->Size(), (Vec2{100, 60}));
}

// `count` is the fixed number of columns or rows and means nothing for Flexible; `lastCorner` is
// the top-left corner of the last child.
struct GridCase {
    GridLayoutGroup::Constraint constraint;
    int count;
    int children;
    Vec2 lastCorner;
    float fittedHeight;
};

TEST_F(LayoutTest, GridFillsRowsByConstraint) {
    // Cells repeat every 100 across and 80 down. Three columns need 290 and four would need 390,
    // so seven children fill rows of 3, 3 and 1: the last is at (0, 160) and the height is 3 × 70
    // + 2 × 10 = 230. With two fixed rows, the seventh child is third in the second row, at (200,
    // 80).
    const GridCase cases[] = {
        {GridLayoutGroup::Constraint::Flexible, 0, 7, {0, 160}, 230},         // 3 columns fit 340
        {GridLayoutGroup::Constraint::FixedColumnCount, 2, 7, {0, 240}, 310}, // 4 rows
        {GridLayoutGroup::Constraint::FixedRowCount, 2, 7, {200, 80}, 150},   // 4 columns
    };
    for (const auto& c : cases) {
        Node* g = Group({340, 10});
        Children(*g, c.children, {1, 1});
        auto* grid = g->AddComponent<GridLayoutGroup>();
        grid->cellSize = {90, 70};
        grid->spacing = {10, 10};
        grid->constraint = c.constraint;
        grid->constraintCount = c.count;
        grid->padding.bottom = 0;
        grid->fitContent = true;
        grid->ForceLayout();
        EXPECT_EQ(Corners(*g).back(), c.lastCorner) << int(c.constraint);
        EXPECT_FLOAT_EQ(g->Size().y, c.fittedHeight) << int(c.constraint);
        g->Destroy();
    }
}

TEST_F(LayoutTest, OuterGroupLaysOutInnerFittedGroupsFirst) {
    Scene scene(1000, 1000);
    Node* outer = scene.Root().CreateChild("Outer");
    outer->SetSizeDelta({300, 1000});
    outer->AddComponent<VerticalLayoutGroup>();
    for (int i = 0; i < 2; ++i) {
        Node* inner = outer->CreateChild("Inner" + std::to_string(i));
        // The inner groups start at height 0 and grow to 3 × 40 = 120. Were the outer group placed
        // first, it would still see 0 and put the second group on top of the first.
        inner->SetSizeDelta({300, 0});
        inner->AddComponent<VerticalLayoutGroup>()->fitContent = true;
        Children(*inner, 3, {50, 40});
    }
    scene.Step(0.016);
    EXPECT_FLOAT_EQ(outer->Child(0)->Size().y, 120);
    EXPECT_EQ(Corners(*outer)[1], (Vec2{0, 120}));
}

// A scroll view at rest costs nothing per frame, even inside a scaled or turned canvas
// (a screen lying on its side) where its edge sums do not come out exact.
TEST(ScrollAtRest, ASettledListNeedsNoRedraw) {
    struct Case {
        float scale, degrees;
    };
    for (const Case c : {Case{1, 0}, Case{1.4222222f, 0}, Case{0.37037f, 90}, Case{1, 7}}) {
        // 300 is shorter than the 400-high viewport and leaves nothing to scroll; the other two
        // leave ranges of 834.5 and 3921.1.
        for (float height : {300.0f, 1234.5f, 4321.1f}) {
            Scene scene(1536, 2048);
            Node* canvas = scene.Root().CreateChild("Canvas");
            canvas->SetLocalScale({c.scale, c.scale});
            canvas->SetLocalPosition({333.3f, 1017.7f});
            canvas->SetLocalRotation(c.degrees);
            Node* view = canvas->CreateChild("Scroll");
            view->SetSizeDelta({400, 400});
            view->SetAnchoredPosition({12.34f, -56.78f});
            view->AddComponent<Image>();
            Node* content = view->CreateChild("Content");
            content->SetAnchors({0, 1}, {1, 1});
            content->SetPivot({0.5f, 1});
            content->SetSizeDelta({0, height});
            auto* scroll = view->AddComponent<ScrollView>();
            scroll->SetContent(content);
            scene.Step(0.016);
            // Rests the list between its edges, at an offset that is no round number: about 522.6
            // for the 1234.5 height.
            scroll->SetVerticalPosition(0.3737f);
            testutil::RecordingRenderer renderer;
            for (int i = 0; i < 120; ++i)
                scene.Step(0.016);
            // Drawing comes after nearly two seconds of settling and answers any redraw still
            // asked for, so a request seen in the loop below can only come from a later step.
            scene.Draw(renderer);
            for (int i = 0; i < 5; ++i) {
                scene.Step(0.016);
                EXPECT_FALSE(scene.NeedsRedraw())
                    << c.scale << "x, " << c.degrees << "°, " << height << " high, frame " << i;
            }
        }
    }
}

} // namespace
} // namespace platform
