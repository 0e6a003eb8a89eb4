/*
 * Turns pointer events at world positions into handler calls on nodes. HandlePointer keeps a
 * Gesture for each pointer it accepts: Down fixes the nodes that take the press and the drag, Move
 * decides when a drag begins, and Up closes with release, click, drop and end of drag, in that
 * order. Keys and text skip the hit test and go to the selected node. Handlers may change the tree
 * or the gesture list, so Move and Up work on gestures held outside that list.
 */
#include "platform/events/EventSystem.h"

#include "platform/events/EventHandlers.h"
#include "platform/scene/Component.h"
#include "platform/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// The nearest node from start up the parent chain with an active handler of type T.
template <typename T> Node* FindHandler(Node* start) {
    for (Node* n = start; n; n = n->Parent())
        for (std::size_t i = 0; i < n->ComponentCount(); ++i) {
            Component* c = n->ComponentAt(i);
            if (dynamic_cast<T*>(c) && c->IsActiveAndEnabled())
                return n;
        }
    return nullptr;
}

// Searches depth first, carrying the world transform down, and tries the last child first because
// later siblings lie on top. An inactive or destroyed node hides its whole subtree from the
// pointer.
Node* HitNode(Node& node, Vec2 world, const Affine2& parentWorld, Vec2 parentSize,
              Vec2 parentPivot) {
    if (!node.ActiveSelf() || node.IsDestroyed())
        return nullptr;
    const Affine2 m = parentWorld * node.LocalToParentIn(parentSize, parentPivot);
    // A node scaled to nothing (a pop-up shrunk away) covers no point, nor do its children;
    // its inverse would be made up.
    if (std::fabs(m.a * m.d - m.b * m.c) < 1e-12f)
        return nullptr;
    const Vec2 size = node.Rect().SizeIn(parentSize);
    // Local space has its origin at the pivot: a 100 by 50 node with pivot (0.5, 0.5) covers (-50,
    // -25) to (50, 25).
    const LocalRect rect{-node.Rect().pivot.Scaled(size), size};
    const Vec2 local = m.Inverse().Apply(world);
    bool target = false, clips = false;
    for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
        const Component* c = node.ComponentAt(i);
        if (!c->Enabled())
            continue;
        target = target || c->IsHitTarget();
        clips = clips || c->ClipsChildren();
    }
    const bool inside = rect.Contains(local);
    // Without a clipping component a child may stick out of its parent and still be hit there;
    // with one, a point outside the rectangle rules out all children.
    if (!clips || inside)
        for (std::size_t i = node.ChildCount(); i-- > 0;)
            if (Node* hit = HitNode(*node.Child(i), world, m, size, node.Rect().pivot))
                return hit;
    return target && inside ? &node : nullptr;
}

} // namespace

EventSystem::EventSystem(Node& root,
                         std::function<void(const char*, const std::function<void()>&)> guard)
    : root_(root), guard_(std::move(guard)) {
    if (!guard_)
        guard_ = [](const char*, const std::function<void()>& fn) { fn(); };
}

Node* EventSystem::HitTest(Vec2 world) const {
    return HitNode(root_, world, Affine2{}, Vec2{}, Vec2{});
}

// Sends an event to every active handler of type T on one node.
template <typename T, typename Fn>
static void Send(Node* node, const char* what, Fn&& fn,
                 const std::function<void(const char*, const std::function<void()>&)>& guard) {
    if (!node || node->IsDestroyed())
        return;
    // A component added by a handler does not get the event under way; the second bound in the
    // loop covers handlers that remove components.
    const std::size_t count = node->ComponentCount();
    for (std::size_t i = 0; i < count && i < node->ComponentCount(); ++i) {
        Component* c = node->ComponentAt(i);
        if (auto* h = dynamic_cast<T*>(c); h && c->IsActiveAndEnabled())
            guard(what, [&] { fn(*h); });
        if (node->IsDestroyed())
            return;
    }
}

EventSystem::Gesture* EventSystem::Find(int pointerId) {
    for (auto& g : pointers_)
        if (g.pointerId == pointerId)
            return &g;
    return nullptr;
}

PointerEventData EventSystem::MakeData(const Gesture& g, Vec2 world, Node* hit) const {
    PointerEventData d;
    d.pointerId = g.pointerId;
    d.position = world;
    d.pressPosition = g.pressPosition;
    // Measured from lastPosition, so Move has to build its data before it stores the new position.
    d.delta = world - g.lastPosition;
    d.hitNode = hit;
    d.pressNode = g.press.Get();
    d.dragging = g.dragging;
    return d;
}

void EventSystem::HandlePointer(InputEvent::Type type, int pointerId, Vec2 world) {
    switch (type) {
    case InputEvent::Type::PointerDown:
        if (Find(pointerId))
            return; // a second down without an up: keep the gesture that runs
        // A pointer turned away here has no Gesture, so its later moves and release find nothing
        // and are dropped too.
        if (!multiTouch_ && !pointers_.empty())
            return;
        Down(pointerId, world);
        break;
    case InputEvent::Type::PointerMove:
        if (Gesture* g = Find(pointerId)) {
            // Handlers may start or end gestures and so shift the list's elements; Move therefore
            // gets a copy, written back only if this pointer still has a gesture.
            Gesture copy = *g;
            Move(copy, world);
            if (Gesture* again = Find(pointerId))
                *again = copy;
        }
        break;
    case InputEvent::Type::PointerUp:
    case InputEvent::Type::PointerCancel:
        if (Gesture* g = Find(pointerId)) {
            Gesture copy = *g;
            // Taken off the list before any handler runs, so a CancelAll from a handler cannot end
            // this gesture a second time.
            pointers_.erase(pointers_.begin() + (g - pointers_.data()));
            Up(copy, world, type == InputEvent::Type::PointerCancel);
        }
        break;
    default:
        break;
    }
}

void EventSystem::Down(int pointerId, Vec2 world) {
    Gesture g;
    g.pointerId = pointerId;
    g.pressPosition = g.lastPosition = world;
    Node* hit = HitTest(world);
    Node* selectable = FindHandler<ISelectHandler>(hit);
    // A press where nothing is selectable gives null here and so clears the keyboard focus.
    if (selectable != Selected())
        SetSelected(selectable);
    Node* downNode = FindHandler<IPointerDownHandler>(hit);
    // A node that handles the down wins over one that handles only clicks, even if the latter is
    // nearer to the hit node.
    Node* press = downNode ? downNode : FindHandler<IPointerClickHandler>(hit);
    if (press)
        g.press = press->Ref();
    if (Node* drag = FindHandler<IDragHandler>(hit))
        g.drag = drag->Ref();
    pointers_.push_back(g);
    if (downNode) {
        PointerEventData data = MakeData(g, world, hit);
        Send<IPointerDownHandler>(
            downNode, "OnPointerDown", [&](IPointerDownHandler& h) { h.OnPointerDown(data); },
            guard_);
    }
}

void EventSystem::Move(Gesture& g, Vec2 world) {
    Node* hit = HitTest(world);
    PointerEventData data = MakeData(g, world, hit);
    g.lastPosition = world;
    Node* dragNode = g.drag.Get();
    // With the default threshold of 10, a press at (0, 0) becomes a drag at (6, 8), exactly 10
    // away. Without a drag node no drag begins, and wandering far does not cost the press its
    // click.
    if (!g.dragging && dragNode && Distance(world, g.pressPosition) >= dragThreshold_) {
        g.dragging = true;
        g.eligibleForClick = false;
        data.dragging = true;
        Send<IBeginDragHandler>(
            dragNode, "OnBeginDrag", [&](IBeginDragHandler& h) { h.OnBeginDrag(data); }, guard_);
        // A press taken by another node (a button inside a scroll view) ends here.
        Node* press = g.press.Get();
        if (press && press != dragNode) {
            Send<IPointerUpHandler>(
                press, "OnPointerUp", [&](IPointerUpHandler& h) { h.OnPointerUp(data); }, guard_);
            // Cleared so that the release sends this node no second OnPointerUp and no click.
            g.press = {};
            data.pressNode = nullptr;
        }
    }
    if (g.dragging)
        Send<IDragHandler>(
            g.drag.Get(), "OnDrag", [&](IDragHandler& h) { h.OnDrag(data); }, guard_);
}

void EventSystem::Up(Gesture& g, Vec2 world, bool cancelled) {
    Node* hit = cancelled ? nullptr : HitTest(world);
    PointerEventData data = MakeData(g, world, hit);
    Node* press = g.press.Get();
    Send<IPointerUpHandler>(
        press, "OnPointerUp", [&](IPointerUpHandler& h) { h.OnPointerUp(data); }, guard_);
    press = g.press.Get();
    if (!cancelled && press && g.eligibleForClick) {
        // The click belongs to the node that took the press, and only when the release
        // is over it again: a press taken below never clicks an ancestor.
        Node* clickTarget = FindHandler<IPointerClickHandler>(hit);
        if (clickTarget && clickTarget == press)
            Send<IPointerClickHandler>(
                clickTarget, "OnPointerClick",
                [&](IPointerClickHandler& h) { h.OnPointerClick(data); }, guard_);
    }
    if (g.dragging) {
        if (!cancelled) {
            // The release and click handlers may have changed the tree, so the drop target is
            // looked for afresh.
            hit = HitTest(world);
            data.hitNode = hit;
            Send<IDropHandler>(
                FindHandler<IDropHandler>(hit), "OnDrop", [&](IDropHandler& h) { h.OnDrop(data); },
                guard_);
        }
        // Sent for a cancelled drag too, so a handler can undo here what it set up in OnBeginDrag.
        Send<IEndDragHandler>(
            g.drag.Get(), "OnEndDrag", [&](IEndDragHandler& h) { h.OnEndDrag(data); }, guard_);
    }
}

void EventSystem::CancelAll() {
    std::vector<Gesture> all;
    // The swap empties pointers_ before the first handler runs, so the loop walks a list that
    // handlers cannot change.
    all.swap(pointers_);
    for (auto& g : all)
        Up(g, g.lastPosition, true);
}

bool EventSystem::HandleKey(const InputEvent& event) {
    bool used = false;
    // OnKey is called before used is read, so one handler using the key does not keep it from the
    // node's other handlers.
    Send<IKeyboardHandler>(
        Selected(), "OnKey", [&](IKeyboardHandler& h) { used = h.OnKey(event) || used; }, guard_);
    return used;
}

void EventSystem::HandleText(const std::string& utf8) {
    Send<IKeyboardHandler>(
        Selected(), "OnTextInput", [&](IKeyboardHandler& h) { h.OnTextInput(utf8); }, guard_);
}

bool EventSystem::WantsTextInput() const {
    Node* n = Selected();
    if (!n)
        return false;
    for (std::size_t i = 0; i < n->ComponentCount(); ++i)
        if (auto* h = dynamic_cast<IKeyboardHandler*>(n->ComponentAt(i));
            h && h->TakesText() && n->ComponentAt(i)->IsActiveAndEnabled())
            return true;
    return false;
}

void EventSystem::SetSelected(Node* node) {
    Node* old = Selected();
    if (old == node)
        return;
    // Stored before either handler runs, so Selected() already gives the new node inside
    // OnDeselect.
    selected_ = node ? node->Ref() : NodeRef{};
    Send<ISelectHandler>(
        old, "OnDeselect", [](ISelectHandler& h) { h.OnDeselect(); }, guard_);
    Send<ISelectHandler>(
        node, "OnSelect", [](ISelectHandler& h) { h.OnSelect(); }, guard_);
}

} // namespace platform
