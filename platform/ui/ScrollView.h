#pragma once
// A scroll view: dragging moves the content node inside the viewport (which
// clips it), horizontally and/or vertically, kept within the content's edges;
// after a flick the content glides on and slows down.

#include "platform/events/EventHandlers.h"
#include "platform/scene/Component.h"
#include "platform/scene/NodeRef.h"

namespace platform {

/// Drag-to-scroll over a content node.
class ScrollView : public ComponentOf<ScrollView>,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    bool horizontal = false;         ///< scrolls sideways
    bool vertical = true;            ///< scrolls up and down
    bool inertia = true;             ///< glides on after a flick
    float decelerationRate = 0.135f; ///< share of the speed left after one second of gliding

    /// The node that moves (a child of the viewport).
    void SetContent(Node* content);
    /// The clipping node the content moves in (default: this node).
    void SetViewport(Node* viewport);
    /// The content node, or null.
    Node* Content() const { return content_.Get(); }
    /// Vertical position: 1 shows the content's top, 0 its bottom.
    float VerticalPosition() const;
    /// Scrolls to a vertical position (1 top, 0 bottom).
    void SetVerticalPosition(float position);
    /// Horizontal position: 0 shows the content's left edge, 1 its right edge.
    float HorizontalPosition() const;
    /// Scrolls to a horizontal position.
    void SetHorizontalPosition(float position);
    /// Current gliding speed in viewport units per second.
    Vec2 Velocity() const { return velocity_; }

    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;
    void LateUpdate(double dt) override;
    void OnCloned(const CloneMap& map) override;

private:
    Node& View() const;
    void MoveBy(Vec2 delta);
    Vec2 Clamp(Vec2 delta) const;
    Vec2 Overflow() const;

    NodeRef content_;
    NodeRef viewport_;
    Vec2 velocity_{};
    Vec2 lastDelta_{};
    double lastDragTime_ = 0;
    bool dragging_ = false;
};

} // namespace platform
