#pragma once
// SDL events to the game's input events. Mouse and touch take one pointer
// path: the mouse is pointer 0, each finger gets the lowest free number from 1
// up while it touches; mouse events SDL makes up from touches are dropped, so
// nothing arrives twice. In single-touch mode only the first pointer down
// counts until it is lifted. Escape and the Android back key are Key::Back.

#include "platform/input/InputEvent.h"

#include <SDL.h>

#include <map>
#include <optional>
#include <vector>

namespace platform {

/// Turns SDL events into InputEvents, keeping the state of the pointers down.
class SdlInput {
public:
    /// With single-touch on, a second pointer is ignored while one is down.
    void SetSingleTouch(bool on) { singleTouch_ = on; }
    /// True in single-touch mode.
    bool SingleTouch() const { return singleTouch_; }

    /// Appends the input events an SDL event means for a screen of the given size (pixels).
    void Translate(const SDL_Event& event, int screenWidth, int screenHeight,
                   std::vector<InputEvent>& out);

    /// An SDL event that Translate turns back into this input (the harness
    /// injects input this way): pointer 0 as the mouse, others as fingers.
    /// Window events are not made; nullopt for those.
    static std::optional<SDL_Event> ToSdlEvent(const InputEvent& input, int screenWidth,
                                               int screenHeight);

    /// The game's key for an SDL key (Key::Unknown when the game has no use for it).
    static Key MapKey(SDL_Keycode key);

private:
    bool Admit(int pointerId, bool down);
    void Release(int pointerId);
    void CancelAll(std::vector<InputEvent>& out);

    bool singleTouch_ = false;
    bool mouseDown_ = false;
    std::map<SDL_FingerID, int> fingers_;            // finger -> pointer number
    std::map<int, std::pair<float, float>> lastPos_; // pointer -> last position
    std::optional<int> sole_;                        // the pointer in charge in single-touch mode
};

} // namespace platform
