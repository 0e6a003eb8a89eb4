#pragma once
// What a pointer handler learns about the gesture it takes part in.

#include "platform/scene/Vec2.h"

namespace platform {

class Node;

/// One pointer's gesture as seen by a handler (positions in world space: pixels, y up).
struct PointerEventData {
    int pointerId = 0;       ///< 0 for the mouse, the finger's index for touch
    Vec2 position{};         ///< where the pointer is now
    Vec2 pressPosition{};    ///< where it went down
    Vec2 delta{};            ///< movement since the previous event of this gesture
    Node* hitNode = nullptr; ///< the topmost hit-testable node under the pointer now (may be null)
    Node* pressNode = nullptr; ///< the node that took the press (may be null)
    bool dragging = false;     ///< a drag has begun in this gesture
};

} // namespace platform
