/*
 * Builds input events by value for scene tests, one small function per kind of event. The pointer
 * makers all go through one shared helper and differ only in the type they pass. Each maker sets
 * the type and the fields its parameters cover, and leaves the others as a default-made InputEvent
 * has them.
 */
#pragma once
// Short makers of input events for scene tests (screen pixels, y down).

#include "platform/input/InputEvent.h"

namespace platform::testing {

// Id 0 stands in when none is given, so a test with several pointers must pass distinct ids.
inline InputEvent PointerEvent(InputEvent::Type type, float x, float y, int pointerId = 0) {
    InputEvent e;
    e.type = type;
    e.x = x;
    e.y = y;
    e.pointerId = pointerId;
    return e;
}
inline InputEvent Down(float x, float y, int id = 0) {
    return PointerEvent(InputEvent::Type::PointerDown, x, y, id);
}
inline InputEvent MoveTo(float x, float y, int id = 0) {
    return PointerEvent(InputEvent::Type::PointerMove, x, y, id);
}
inline InputEvent Up(float x, float y, int id = 0) {
    return PointerEvent(InputEvent::Type::PointerUp, x, y, id);
}
inline InputEvent Resize(int width, int height) {
    InputEvent e;
    e.type = InputEvent::Type::WindowResized;
    e.width = width;
    e.height = height;
    return e;
}
inline InputEvent KeyPress(Key key, char32_t character = 0) {
    InputEvent e;
    e.type = InputEvent::Type::KeyDown;
    e.key = key;
    e.character = character;
    return e;
}
inline InputEvent Typed(const char* utf8) {
    InputEvent e;
    e.type = InputEvent::Type::TextInput;
    e.text = utf8;
    return e;
}

} // namespace platform::testing
