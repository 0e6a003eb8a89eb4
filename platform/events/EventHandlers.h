#pragma once
// Interfaces a component implements to receive pointer and key events. The
// event system gives each event to the nearest node, from the hit node up its
// parent chain, that has a component handling that kind of event.

#include "platform/events/PointerEventData.h"
#include "platform/input/InputEvent.h"

#include <string>

namespace platform {

/// A pointer went down on this node (or a hit-testable node below it).
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    /// Called on the press.
    virtual void OnPointerDown(PointerEventData& event) = 0;
};

/// The pointer that went down on this node was lifted (wherever it is now).
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    /// Called on the release.
    virtual void OnPointerUp(PointerEventData& event) = 0;
};

/// Pressed and released on this node without dragging.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    /// Called after the release's OnPointerUp.
    virtual void OnPointerClick(PointerEventData& event) = 0;
};

/// The pointer moved beyond the drag threshold after a press on this node.
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    /// Called once per gesture, before the first OnDrag.
    virtual void OnBeginDrag(PointerEventData& event) = 0;
};

/// The pointer moves during a drag that began on this node.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    /// Called for every move of the drag.
    virtual void OnDrag(PointerEventData& event) = 0;
};

/// The drag that began on this node ended (released or cancelled).
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    /// Called once at the end of the drag.
    virtual void OnEndDrag(PointerEventData& event) = 0;
};

/// A drag ended above this node.
class IDropHandler {
public:
    virtual ~IDropHandler() = default;
    /// Called before the dragged node's OnEndDrag.
    virtual void OnDrop(PointerEventData& event) = 0;
};

/// Keyboard entry for the selected node (an input field).
class IKeyboardHandler {
public:
    virtual ~IKeyboardHandler() = default;
    /// A key was pressed; answer true when it was used up here.
    virtual bool OnKey(const InputEvent& event) = 0;
    /// UTF-8 text was typed.
    virtual void OnTextInput(const std::string& utf8) = 0;
    /// True for a handler that takes typed text (a phone shows its keyboard for it); false for
    /// one that only listens for keys.
    virtual bool TakesText() const { return true; }
};

/// Told when the node becomes or stops being the selected one (keyboard focus).
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    /// The node became the selected one.
    virtual void OnSelect() = 0;
    /// The node stopped being the selected one.
    virtual void OnDeselect() = 0;
};

} // namespace platform
