#pragma once
// Makers of input events (screen pixels, y down), for the headless harness and
// the tests that feed a scene by hand.

#include "platform/input/InputEvent.h"

#include <string>

namespace platform {

/// A pointer event of the given type at a screen position.
inline InputEvent PointerEvent(InputEvent::Type type, float x, float y, int pointerId = 0) {
    InputEvent e;
    e.type = type;
    e.x = x;
    e.y = y;
    e.pointerId = pointerId;
    return e;
}
inline InputEvent PointerDownEvent(float x, float y, int pointerId = 0) {
    return PointerEvent(InputEvent::Type::PointerDown, x, y, pointerId);
}
inline InputEvent PointerMoveEvent(float x, float y, int pointerId = 0) {
    return PointerEvent(InputEvent::Type::PointerMove, x, y, pointerId);
}
inline InputEvent PointerUpEvent(float x, float y, int pointerId = 0) {
    return PointerEvent(InputEvent::Type::PointerUp, x, y, pointerId);
}
/// The window now has this size in pixels.
inline InputEvent ResizeEvent(int width, int height) {
    InputEvent e;
    e.type = InputEvent::Type::WindowResized;
    e.width = width;
    e.height = height;
    return e;
}
/// A key pressed; a plain key (Key::Character) carries its character.
inline InputEvent KeyEvent(Key key, char32_t character = 0) {
    InputEvent e;
    e.type = InputEvent::Type::KeyDown;
    e.key = key;
    e.character = character;
    return e;
}
/// UTF-8 text typed.
inline InputEvent TextEvent(std::string utf8) {
    InputEvent e;
    e.type = InputEvent::Type::TextInput;
    e.text = std::move(utf8);
    return e;
}

} // namespace platform
