// Pointer routing: hit order, drag threshold, inactive and non-hit-testable
// nodes, bubbling to the nearest handler, pointer capture, single touch.
#include "common/LogCapture.h"
#include "platform/events/EventHandlers.h"
#include "platform/input/InputEvents.h"
#include "platform/scene/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/world/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

// Writes every pointer event it gets into a shared journal as "name:event".
class Recorder : public ComponentOf<Recorder>,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IDropHandler {
public:
    // The journal is borrowed, not owned. Several recorders share one, so the order of events
    // across nodes can be checked.
    Recorder(std::vector<std::string>* journal, std::string name)
        : journal_(journal), name_(std::move(name)) {}
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnBeginDrag(PointerEventData&) override { Note("begin"); }
    void OnDrag(PointerEventData&) override { Note("drag"); }
    void OnEndDrag(PointerEventData&) override { Note("end"); }
    void OnDrop(PointerEventData&) override { Note("drop"); }
    // Optional hook that lets a test change the scene from inside an event, while routing is still
    // under way.
    std::function<void(const std::string&)> onEvent;

private:
    // The entry is written before the hook runs, so an event stays in the journal even when its
    // hook throws or destroys the node.
    void Note(const std::string& what) {
        journal_->push_back(name_ + ":" + what);
        if (onEvent)
            onEvent(what);
    }
    std::vector<std::string>* journal_;
    std::string name_;
};

// Only a press handler: the click goes elsewhere.
class PressOnly : public ComponentOf<PressOnly>, public IPointerDownHandler {
public:
    explicit PressOnly(std::vector<std::string>* journal) : journal_(journal) {}
    void OnPointerDown(PointerEventData&) override { journal_->push_back("press-only:down"); }

private:
    std::vector<std::string>* journal_;
};

// A 1080 × 1920 scene; boxes are placed by their centre in screen pixels (y down).
class EventRoutingTest : public ::testing::Test {
protected:
    // The position is set in world space, so a box lands at the given screen point wherever its
    // parent is. The Image is what makes it hit-testable; nodes without one serve as plain
    // holders.
    Node* Box(Node& parent, const char* name, float screenX, float screenY, float size = 100) {
        Node* n = parent.CreateChild(name);
        n->SetSizeDelta({size, size});
        n->SetWorldPosition(scene.ScreenToWorld(screenX, screenY));
        n->AddComponent<Image>();
        return n;
    }
    // Events are labelled with the node's name. The recorder is returned so that a test can set
    // its hook.
    Recorder* Listen(Node* n) { return n->AddComponent<Recorder>(&journal, n->Name()); }
    void Tap(float x, float y) {
        scene.HandleInput(PointerDownEvent(x, y));
        scene.HandleInput(PointerUpEvent(x, y));
    }
    // The first point is the press, each later one a move, and the release repeats the last. A
    // path needs at least one point; two points give one move.
    void Drag(std::initializer_list<std::pair<float, float>> path) {
        auto it = path.begin();
        scene.HandleInput(PointerDownEvent(it->first, it->second));
        for (++it; it != path.end(); ++it)
            scene.HandleInput(PointerMoveEvent(it->first, it->second));
        scene.HandleInput(PointerUpEvent((path.end() - 1)->first, (path.end() - 1)->second));
    }
    using Journal = std::vector<std::string>;

    Scene scene{1080, 1920};
    Journal journal;
};

TEST_F(EventRoutingTest, TapGoesToTopmostSiblingAsDownUpClick) {
    Listen(Box(scene.Root(), "under", 500, 500));
    // The boxes cover 450 to 550 and 470 to 570 on both axes, so the tap at 510 lies in both and
    // sibling order alone decides.
    Node* over = Box(scene.Root(), "over", 520, 520);
    Listen(over);
    Tap(510, 510);
    EXPECT_EQ(journal, (Journal{"over:down", "over:up", "over:click"}));
    journal.clear();
    scene.Root().FindChild("under")->SetAsLastSibling(); // bring to front
    Tap(510, 510);
    EXPECT_EQ(journal, (Journal{"under:down", "under:up", "under:click"}));
}

TEST_F(EventRoutingTest, InactiveAndNonHitTestableNodesAreSkipped) {
    struct Case {
        const char* name;
        void (*change)(Node&);
    };
    const Case cases[] = {
        {"inactive", [](Node& n) { n.SetActive(false); }},
        {"inactive parent", [](Node& n) { n.Parent()->SetActive(false); }},
        {"not hit-testable", [](Node& n) { n.GetComponent<Image>()->SetHitTestable(false); }},
        {"destroyed", [](Node& n) { n.Destroy(); }},
    };
    for (const auto& c : cases) {
        journal.clear();
        Node* back = Box(scene.Root(), "back", 300, 300);
        Listen(back);
        // The holder has no size and no Image, so it cannot be hit itself. It gives the "inactive
        // parent" case something to switch off without touching the back box.
        Node* holder = scene.Root().CreateChild("holder");
        holder->SetSizeDelta({0, 0});
        Node* front = Box(*holder, "front", 300, 300);
        Listen(front);
        // No safe point runs between this change and the tap, so a destroyed node must be passed
        // over even before it is removed.
        c.change(*front);
        Tap(300, 300);
        EXPECT_EQ(journal, (Journal{"back:down", "back:up", "back:click"})) << c.name;
        back->Destroy();
        holder->Destroy();
        // Removes this round's destroyed nodes, so the next case starts with an empty scene.
        scene.SafePoint();
    }
}

TEST_F(EventRoutingTest, EventsBubbleToNearestAncestorThatHandlesThem) {
    Node* card = Box(scene.Root(), "card", 400, 400);
    Listen(card);
    // The face lies on top and takes the hit, but having no handlers it must pass the event up to
    // the card.
    Node* face = Box(*card, "face", 400, 400, 80); // hit-testable child without handlers
    (void)face;
    Tap(400, 400);
    EXPECT_EQ(journal, (Journal{"card:down", "card:up", "card:click"}));
}

TEST_F(EventRoutingTest, ClickNeedsTheReleaseOverThePressedHandler) {
    Listen(Box(scene.Root(), "a", 200, 200));
    Listen(Box(scene.Root(), "b", 600, 600));
    // The release is about 566 pixels from the press, which would otherwise start a drag. The
    // pressed node still gets its up, though the pointer is over another.
    scene.Events().SetDragThreshold(10000); // no drag: only the release position counts
    scene.HandleInput(PointerDownEvent(200, 200));
    scene.HandleInput(PointerUpEvent(600, 600));
    EXPECT_EQ(journal, (Journal{"a:down", "a:up"}));
}

TEST_F(EventRoutingTest, ClickHandlerAboveAPressOnlyNodeGetsNoClick) {
    Node* row = Box(scene.Root(), "row", 500, 500, 300);
    Listen(row);
    // The item lies inside the row, so it is hit first and its press handler ends the search
    // before the row is reached.
    Node* item = Box(*row, "item", 500, 500);
    item->AddComponent<PressOnly>(&journal);
    Tap(500, 500);
    // The press is taken below; the row's up and click belong to a press it never got.
    EXPECT_EQ(journal, (Journal{"press-only:down"}));
}

struct ThresholdCase {
    float distance;
    bool drags;
};

TEST_F(EventRoutingTest, DragBeginsOnlyBeyondThreshold) {
    // The threshold is inclusive: 9.9 is still a click, while exactly 10 starts a drag.
    const ThresholdCase cases[] = {{0, false}, {5, false}, {9.9f, false}, {10, true}, {40, true}};
    for (const auto& c : cases) {
        journal.clear();
        Node* n = Box(scene.Root(), "n", 500, 500, 200);
        Listen(n);
        Drag({{500, 500}, {500 + c.distance, 500}});
        // The move that crosses the threshold sends begin and drag together. The box spans 400 to
        // 600, so the release at 540 at most is still over it and the node also receives its own
        // drop.
        const Journal expected =
            c.drags ? Journal{"n:down", "n:begin", "n:drag", "n:up", "n:drop", "n:end"}
                    : Journal{"n:down", "n:up", "n:click"};
        EXPECT_EQ(journal, expected) << "moved " << c.distance;
        n->Destroy();
        scene.SafePoint();
    }
}

TEST_F(EventRoutingTest, DraggedNodeKeepsThePointerWhenShieldedOrNotHitTestable) {
    Node* card = Box(scene.Root(), "card", 500, 500);
    Recorder* rec = Listen(card);
    Node* shield = nullptr;
    rec->onEvent = [&](const std::string& what) {
        if (what != "begin")
            return;
        // What the table does at drag start: the card stops being hit-testable and a
        // touch shield rises above everything.
        card->GetComponent<Image>()->SetHitTestable(false);
        shield = Box(scene.Root(), "shield", 540, 960, 4000);
        Listen(shield);
    };
    Drag({{500, 500}, {520, 500}, {700, 800}, {900, 900}});
    // Drop alone goes by what lies under the pointer at the release, so the shield gets it. Three
    // moves give three drags, the first along with begin.
    EXPECT_EQ(journal, (Journal{"card:down", "card:begin", "card:drag", "card:drag", "card:drag",
                                "card:up", "shield:drop", "card:end"}));
    ASSERT_NE(shield, nullptr);
}

TEST_F(EventRoutingTest, DragGoesToNearestDragHandlerAndEndsTheChildsPress) {
    // A button inside a scroll list: the press is the button's, the drag is the list's.
    Node* list = Box(scene.Root(), "list", 500, 500, 400);
    Listen(list);
    Node* button = Box(*list, "button", 500, 500);
    button->AddComponent<PressOnly>(&journal);
    // A second component on the same node: the press was taken by PressOnly, yet the up comes
    // here, so a press belongs to the node and not to one component.
    struct UpOnly : ComponentOf<UpOnly>, IPointerUpHandler, IPointerClickHandler {
        explicit UpOnly(Journal* j) : j_(j) {}
        void OnPointerUp(PointerEventData&) override { j_->push_back("button:up"); }
        void OnPointerClick(PointerEventData&) override { j_->push_back("button:click"); }
        Journal* j_;
    };
    button->AddComponent<UpOnly>(&journal);
    Drag({{500, 500}, {500, 540}, {500, 560}});
    // The first move covers 40 pixels and starts the list's drag. The button's press ends at that
    // moment, between begin and the first drag, and brings no click. The list never had the press,
    // so it gets no up of its own.
    EXPECT_EQ(journal, (Journal{"press-only:down", "list:begin", "button:up", "list:drag",
                                "list:drag", "list:drop", "list:end"}));
}

TEST_F(EventRoutingTest, SingleTouchModeIgnoresOtherFingers) {
    Listen(Box(scene.Root(), "left", 200, 500));
    Listen(Box(scene.Root(), "right", 800, 500));
    for (bool multi : {true, false}) {
        journal.clear();
        scene.Events().SetMultiTouchEnabled(multi);
        // The last argument tells the fingers apart. The second goes down and up while the first
        // is held, so with multi-touch each completes its own click, and with single touch both
        // events of the second are dropped.
        scene.HandleInput(PointerDownEvent(200, 500, 1));
        scene.HandleInput(PointerDownEvent(800, 500, 2));
        scene.HandleInput(PointerUpEvent(800, 500, 2));
        scene.HandleInput(PointerUpEvent(200, 500, 1));
        const Journal expected = multi ? Journal{"left:down",   "right:down", "right:up",
                                                 "right:click", "left:up",    "left:click"}
                                       : Journal{"left:down", "left:up", "left:click"};
        EXPECT_EQ(journal, expected) << (multi ? "multi-touch" : "single touch");
    }
}

TEST_F(EventRoutingTest, NodeDestroyedDuringGestureGetsNothingMore) {
    Node* card = Box(scene.Root(), "card", 500, 500);
    Recorder* rec = Listen(card);
    rec->onEvent = [&](const std::string& what) {
        // The node goes in the middle of the move that starts the drag, so even the drag due in
        // that same move must not be sent, nor the later up, drop and end.
        if (what == "begin")
            card->Destroy();
    };
    Drag({{500, 500}, {560, 500}, {600, 500}});
    EXPECT_EQ(journal, (Journal{"card:down", "card:begin"}));
    EXPECT_EQ(scene.Root().FindChild("card"), nullptr);
    EXPECT_EQ(scene.Root().ChildCount(), 0u); // removed at the safe point after the event
}

TEST_F(EventRoutingTest, ExceptionInHandlerIsLoggedAndRoutingGoesOn) {
    testutil::LogCapture log;
    Node* card = Box(scene.Root(), "card", 500, 500);
    Recorder* rec = Listen(card);
    rec->onEvent = [](const std::string& what) {
        // The press counts as taken although its handler threw; otherwise the up and click would
        // not follow.
        if (what == "down")
            throw std::runtime_error("can't find card!");
    };
    Tap(500, 500);
    EXPECT_EQ(journal, (Journal{"card:down", "card:up", "card:click"}));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("can't find card!"), std::string::npos);
}

TEST_F(EventRoutingTest, CancelEndsTheDragWithoutClickOrDrop) {
    Listen(Box(scene.Root(), "card", 500, 500));
    scene.HandleInput(PointerDownEvent(500, 500));
    scene.HandleInput(PointerMoveEvent(600, 500));
    // Hiding the window ends the gesture: the node gets up and end so it can tidy up, but no drop.
    // The release that comes afterwards belongs to no press and adds nothing.
    InputEvent hidden;
    hidden.type = InputEvent::Type::WindowHidden;
    scene.HandleInput(hidden);
    scene.HandleInput(PointerUpEvent(600, 500));
    EXPECT_EQ(journal, (Journal{"card:down", "card:begin", "card:drag", "card:up", "card:end"}));
}

TEST(EventRoutingCanvas, TapInAScaledCanvasHitsTheNodeAtItsReferencePosition) {
    // A tablet screen under a canvas designed for 1080 × 1920, matching the width: scale 1536/1080.
    Scene scene(1536, 2048);
    Node* canvas = scene.Root().CreateChild("Canvas");
    auto* c = canvas->AddComponent<Canvas>();
    c->scaleMode = Canvas::ScaleMode::ScaleWithScreenSize;
    // No frame is stepped in this test, so the scale is applied by hand before anything is
    // hit-tested.
    c->Apply();
    Node* corner = canvas->CreateChild("TopRight");
    // Anchored and pivoted at the top right, the box spans 40 to 240 units from the right edge and
    // 90 to 190 below the top, which puts its centre at 140 and 140.
    corner->SetRect({{1, 1}, {1, 1}, {1, 1}, {-40, -90}, {200, 100}});
    corner->AddComponent<Image>();
    const float k = 1536.0f / 1080.0f;
    // Its centre is 140 reference units left of the right edge and 140 below the top.
    EXPECT_EQ(scene.Events().HitTest(scene.ScreenToWorld(1536 - 140 * k, 140 * k)), corner);
    // Only 20 units from the edge is in the 40-unit gap beside the box. The canvas has no Image,
    // so nothing is hit.
    EXPECT_EQ(scene.Events().HitTest(scene.ScreenToWorld(1536 - 20 * k, 140 * k)), nullptr);
}

TEST_F(EventRoutingTest, HitTestingHonoursRotationScaleAndClipping) {
    Node* box = Box(scene.Root(), "box", 500, 500, 100);
    // Turned by 45 degrees, the square reaches 70.7 pixels from its centre along the axes. The
    // point 70 above is just inside, while one 48 off on both axes, inside the upright square, is
    // now outside.
    box->SetLocalRotation(45);
    // A corner of the unturned square is outside the turned one; a point along the diagonal is in.
    EXPECT_EQ(scene.Events().HitTest(scene.ScreenToWorld(548, 452)), nullptr);
    EXPECT_EQ(scene.Events().HitTest(scene.ScreenToWorld(500, 430)), box);
    // The reach shrinks to about 14 pixels, so the same point now misses.
    box->SetLocalScale({0.2f, 0.2f});
    EXPECT_EQ(scene.Events().HitTest(scene.ScreenToWorld(500, 430)), nullptr);

    struct Clip : ComponentOf<Clip> {
        bool ClipsChildren() const override { return true; }
    };
    Node* viewport = scene.Root().CreateChild("viewport");
    viewport->SetSizeDelta({100, 100});
    viewport->SetWorldPosition(scene.ScreenToWorld(200, 200));
    viewport->AddComponent<Clip>();
    // The content covers y 150 to 450 but its viewport only 150 to 250. The second point is within
    // the content and outside the viewport, so the clipping alone hides it.
    Node* content = Box(*viewport, "content", 200, 300, 300);
    EXPECT_EQ(scene.Events().HitTest(scene.ScreenToWorld(200, 200)), content);
    EXPECT_EQ(scene.Events().HitTest(scene.ScreenToWorld(200, 300)),
              nullptr); // outside the viewport
}

TEST_F(EventRoutingTest, AShieldScaledToNothingLetsTapsThrough) {
    Node* card = Box(scene.Root(), "card", 20, 1900, 40);
    Listen(card);
    // A full-screen pop-up shield (with a button on it) shrunk away as it closes.
    Node* shield = scene.Root().CreateChild("shield");
    // Anchors at opposite corners with no extra size make the shield fill the screen at full
    // scale.
    shield->SetRect({{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    shield->AddComponent<Image>();
    Listen(Box(*shield, "button", 20, 1900, 40));
    // A scale with a zero in it cannot be inverted to map the pointer into the node, even when
    // just one axis is flat. Such a node must count as missed, and so must the button that
    // inherits its scale.
    for (Vec2 scale : {Vec2{0, 0}, Vec2{0, 1}}) {
        shield->SetLocalScale(scale);
        journal.clear();
        Tap(20, 1900);
        EXPECT_EQ(scene.Events().HitTest(scene.ScreenToWorld(20, 1900)), card)
            << scale.x << "," << scale.y;
        EXPECT_EQ(journal, (Journal{"card:down", "card:up", "card:click"}))
            << scale.x << "," << scale.y;
    }
}

} // namespace
} // namespace platform
