#pragma once
// Input as the backend hands it to the scene: pointers (mouse and touch alike),
// keys, text entry and window changes, in screen pixels.

#include <cstdint>
#include <string>

namespace platform {

/// Keys the game reacts to; the backend maps its own key codes onto these.
enum class Key {
    Unknown,
    Back,       ///< Escape on a desktop, the Android back key
    Enter,
    Backspace,
    Delete,
    Left,
    Right,
    Home,
    End,
    Tab,
    Character,  ///< a plain key; see InputEvent::character
};

/// One input event.
struct InputEvent {
    enum class Type {
        PointerDown,
        PointerMove,
        PointerUp,
        PointerCancel,   ///< the gesture was taken away (window lost focus)
        KeyDown,
        TextInput,       ///< UTF-8 text typed (after the keyboard's own composition)
        WindowResized,   ///< width and height hold the new size in pixels
        WindowHidden,    ///< minimised or sent to the background: the clock pauses
        WindowShown,
        Quit,            ///< the window closed or the system ends the app: write everything now
    };
    Type type = Type::PointerMove;
    int pointerId = 0;       ///< 0 for the mouse, the finger's index for touch
    float x = 0, y = 0;      ///< pointer position in screen pixels
    Key key = Key::Unknown;
    char32_t character = 0;  ///< for Key::Character
    std::string text;        ///< for TextInput
    int width = 0, height = 0;
};

} // namespace platform
