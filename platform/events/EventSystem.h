#pragma once
// Routes pointer and key input to the scene's nodes. A press goes to the
// topmost hit-testable node under the pointer (or the nearest ancestor that
// handles it); the nodes that took the press and the drag keep the pointer for
// the whole gesture, even once they stop being hit-testable or are covered.
// Drags begin only after the pointer moved beyond a small threshold.

#include "platform/events/PointerEventData.h"
#include "platform/input/InputEvent.h"
#include "platform/scene/NodeRef.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {

class Node;

/// Pointer and keyboard routing over one node tree.
class EventSystem {
public:
    /// Routes events over the tree under root; every handler call goes through
    /// guard (the scene catches and logs exceptions there).
    EventSystem(Node& root, std::function<void(const char*, const std::function<void()>&)> guard);

    /// Movement in pixels after which a press turns into a drag (10 by default).
    float DragThreshold() const { return dragThreshold_; }
    /// Sets the drag threshold in pixels.
    void SetDragThreshold(float pixels) { dragThreshold_ = pixels; }
    /// With multi-touch off, one pointer at a time drives everything; others are ignored.
    bool MultiTouchEnabled() const { return multiTouch_; }
    /// Switches multi-touch on or off.
    void SetMultiTouchEnabled(bool on) { multiTouch_ = on; }

    /// The topmost hit-testable node at a world position (null when none).
    Node* HitTest(Vec2 world) const;

    /// Handles a pointer event at a world position (down, move, up, cancel).
    void HandlePointer(InputEvent::Type type, int pointerId, Vec2 world);
    /// Handles a key press; answers true when the selected node used it up.
    bool HandleKey(const InputEvent& event);
    /// Hands typed text to the selected node.
    void HandleText(const std::string& utf8);
    /// Ends every gesture in progress (the window lost focus).
    void CancelAll();

    /// The node with keyboard focus, or null.
    Node* Selected() const { return selected_.Get(); }
    /// Gives keyboard focus to a node (null: nobody).
    void SetSelected(Node* node);

    /// True while the selected node takes typed text (the backend shows a keyboard); a node
    /// that only listens for keys does not count.
    bool WantsTextInput() const;

    /// True while any pointer is down.
    bool AnyPointerDown() const { return !pointers_.empty(); }

private:
    struct Gesture {
        int pointerId = 0;
        Vec2 pressPosition{};
        Vec2 lastPosition{};
        NodeRef press; // the node whose handler took the down (or would take the click)
        NodeRef drag;  // the node that handles dragging, found at the press
        bool dragging = false;
        bool eligibleForClick = true;
    };
    Gesture* Find(int pointerId);
    void Down(int pointerId, Vec2 world);
    void Move(Gesture& g, Vec2 world);
    void Up(Gesture& g, Vec2 world, bool cancelled);
    PointerEventData MakeData(const Gesture& g, Vec2 world, Node* hit) const;
    void Guarded(const char* what, const std::function<void()>& fn) const { guard_(what, fn); }

    Node& root_;
    std::function<void(const char*, const std::function<void()>&)> guard_;
    float dragThreshold_ = 10.0f;
    bool multiTouch_ = true;
    std::vector<Gesture> pointers_;
    NodeRef selected_;
};

} // namespace platform
