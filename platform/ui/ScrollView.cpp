/*
 * Scrolls a content node under a viewport by changing its anchored position. Drags, inertia and
 * the position setters all move it through MoveBy, which limits the step with Clamp, so they obey
 * the same edges. OnDrag also keeps a smoothed speed, which LateUpdate uses up once the drag is
 * over. Scroll positions are fractions of Overflow: vertical 1 is the top, horizontal 0 the left.
 */
#include "platform/ui/ScrollView.h"

#include "platform/scene/CloneMap.h"
#include "platform/scene/Node.h"
#include "platform/world/Scene.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// The content's rect corners in the viewport's local space.
void ContentBounds(const Node& view, const Node& content, Vec2& min, Vec2& max) {
    // Two opposite corners are enough while the content is not turned against the view; the min
    // and max below handle corners swapped by a negative scale.
    const LocalRect r = content.GetLocalRect();
    const Affine2 toView = view.WorldToLocal() * content.LocalToWorld();
    const Vec2 a = toView.Apply(r.min), b = toView.Apply(r.Max());
    min = {std::min(a.x, b.x), std::min(a.y, b.y)};
    max = {std::max(a.x, b.x), std::max(a.y, b.y)};
}

} // namespace

void ScrollView::SetContent(Node* content) {
    content_ = content ? content->Ref() : NodeRef{};
}

void ScrollView::SetViewport(Node* viewport) {
    viewport_ = viewport ? viewport->Ref() : NodeRef{};
}

Node& ScrollView::View() const {
    Node* v = viewport_.Get();
    // The node itself is the viewport when none is set or the reference no longer resolves.
    return v ? *v : GetNode();
}

Vec2 ScrollView::Clamp(Vec2 delta) const {
    Node* content = content_.Get();
    if (!content)
        return {};
    Vec2 cmin, cmax;
    ContentBounds(View(), *content, cmin, cmax);
    const LocalRect view = View().GetLocalRect();
    Vec2 out = delta;
    // Per axis: content larger than the view stays covering it; smaller stays at the top/left.
    if (cmax.x - cmin.x > view.size.x) {
        // Content from 0 to 300 in a view from 0 to 100 may move by -200 to 0. The size test above
        // also keeps the lower bound below the upper one, as std::clamp requires.
        out.x = std::clamp(delta.x, view.Max().x - cmax.x, view.min.x - cmin.x);
    } else {
        out.x = view.min.x - cmin.x;
    }
    if (cmax.y - cmin.y > view.size.y) {
        out.y = std::clamp(delta.y, view.Max().y - cmax.y, view.min.y - cmin.y);
    } else {
        out.y = view.Max().y - cmax.y;
    }
    // Locked axes are zeroed last, so the snap of small content does not move them either.
    if (!horizontal)
        out.x = 0;
    if (!vertical)
        out.y = 0;
    return out;
}

void ScrollView::MoveBy(Vec2 delta) {
    Node* content = content_.Get();
    if (!content || !content->Parent())
        return;
    const Vec2 d = Clamp(delta);
    // Below a thousandth of a unit is rounding in the edge sums (a turned canvas): moving
    // by it would redraw a list at rest every frame.
    constexpr float kRounding = 1e-3f;
    if (std::fabs(d.x) < kRounding && std::fabs(d.y) < kRounding)
        return;
    // Viewport units to the content parent's units (they are the same when the
    // content is the viewport's child).
    const Affine2 viewToParent = content->Parent()->WorldToLocal() * View().LocalToWorld();
    // The step is a displacement, not a point, hence ApplyVector.
    content->SetAnchoredPosition(content->Rect().anchoredPosition + viewToParent.ApplyVector(d));
}

void ScrollView::OnBeginDrag(PointerEventData&) {
    dragging_ = true;
    // Grabbing the content stops a glide still running from an earlier drag.
    velocity_ = {};
}

void ScrollView::OnDrag(PointerEventData& event) {
    const Vec2 delta = View().WorldToLocal().ApplyVector(event.delta);
    MoveBy(delta);
    if (Scene* scene = GetScene()) {
        const double now = scene->Time().Now();
        // Two moves can carry the same time, and dividing by zero would ruin the speed. Otherwise
        // old and new count half each: 100 before and 10 units in 0.05 s (200) give 150.
        const double dt = now - lastDragTime_;
        // Speed from the latest moves, smoothed a little.
        if (dt > 0)
            velocity_ = velocity_ * 0.5f + (delta / static_cast<float>(dt)) * 0.5f;
        lastDragTime_ = now;
    }
}

void ScrollView::OnEndDrag(PointerEventData&) {
    dragging_ = false;
    if (!inertia)
        velocity_ = {};
}

void ScrollView::LateUpdate(double dt) {
    if (dragging_ || !content_.Get())
        return;
    // Below one unit per second counts as stopped, since the decay alone only approaches zero.
    if (std::fabs(velocity_.x) < 1 && std::fabs(velocity_.y) < 1) {
        velocity_ = {};
        MoveBy({}); // keeps the content within its edges after a resize
        return;
    }
    // Raising the rate to dt makes the slowdown independent of the frame rate: at 0.1, a tenth of
    // the speed is left after one second, however many frames it took.
    velocity_ = velocity_ * static_cast<float>(std::pow(decelerationRate, dt));
    const Vec2 before = velocity_ * static_cast<float>(dt);
    // Asked only to detect an edge, as MoveBy clamps again. An axis that is cut short or locked
    // loses its speed while the other glides on.
    const Vec2 allowed = Clamp(before);
    if (allowed.x != before.x)
        velocity_.x = 0; // hit an edge
    if (allowed.y != before.y)
        velocity_.y = 0;
    MoveBy(before);
}

float ScrollView::VerticalPosition() const {
    const Vec2 o = Overflow();
    Node* content = content_.Get();
    if (!content || o.y <= 0)
        return 1;
    Vec2 cmin, cmax;
    ContentBounds(View(), *content, cmin, cmax);
    // The part hidden below the view over the whole overflow: content from -150 to 150 in a view
    // from 0 to 100 gives 150 / 200 = 0.75.
    return std::clamp((View().GetLocalRect().min.y - cmin.y) / o.y, 0.0f, 1.0f);
}

void ScrollView::SetVerticalPosition(float position) {
    const Vec2 o = Overflow();
    Node* content = content_.Get();
    if (!content || o.y <= 0)
        return;
    const float now = VerticalPosition();
    // A lower position lifts the content: from 1 to 0.5 with an overflow of 200 moves it up by
    // 100. The speed is left alone, so a running glide continues from there.
    MoveBy({0, (now - std::clamp(position, 0.0f, 1.0f)) * o.y});
}

float ScrollView::HorizontalPosition() const {
    const Vec2 o = Overflow();
    Node* content = content_.Get();
    if (!content || o.x <= 0)
        return 0;
    Vec2 cmin, cmax;
    ContentBounds(View(), *content, cmin, cmax);
    return std::clamp((View().GetLocalRect().min.x - cmin.x) / o.x, 0.0f, 1.0f);
}

void ScrollView::SetHorizontalPosition(float position) {
    const Vec2 o = Overflow();
    if (!content_.Get() || o.x <= 0)
        return;
    const float now = HorizontalPosition();
    // The sign is reversed because scrolling right moves the content left: from 0 to 0.25 with an
    // overflow of 200 is a step of -50.
    MoveBy({-(std::clamp(position, 0.0f, 1.0f) - now) * o.x, 0});
}

// An axis on which the content fits gives 0, which the position methods check before dividing.
Vec2 ScrollView::Overflow() const {
    Node* content = content_.Get();
    if (!content)
        return {};
    Vec2 cmin, cmax;
    ContentBounds(View(), *content, cmin, cmax);
    const LocalRect view = View().GetLocalRect();
    return {std::max(0.0f, cmax.x - cmin.x - view.size.x),
            std::max(0.0f, cmax.y - cmin.y - view.size.y)};
}

void ScrollView::OnCloned(const CloneMap& map) {
    content_ = map.Map(content_);
    viewport_ = map.Map(viewport_);
}

} // namespace platform
