// Index
//   1. the mouse events made from touches, key codes
//   2. pointers held down: the one-touch rule, cancelling
//   3. SDL events into input events
//   4. input events back into SDL events, for the harness

#include "platform/sdl/SdlInput.h"

#include <cmath>

namespace platform {

// ---- 1. the mouse events made from touches, key codes ---------------------------------------

namespace {
// SDL names the mouse events it makes up from touches this way.
bool FromTouch(Uint32 which) {
    return which == SDL_TOUCH_MOUSEID;
}
} // namespace

// Arrow keys and other named keys have codes far above 126, so only 32 to 126 can become
// Key::Character. The code ignores Shift: Shift+A still gives 'a' (97), and typed text comes
// through TextInput instead.
Key SdlInput::MapKey(SDL_Keycode key) {
    switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return Key::Back;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Key::Enter;
    case SDLK_BACKSPACE:
        return Key::Backspace;
    case SDLK_DELETE:
        return Key::Delete;
    case SDLK_LEFT:
        return Key::Left;
    case SDLK_RIGHT:
        return Key::Right;
    case SDLK_HOME:
        return Key::Home;
    case SDLK_END:
        return Key::End;
    case SDLK_TAB:
        return Key::Tab;
    default:
        // Printable keys carry their character as the key code.
        if (key >= 32 && key < 127)
            return Key::Character;
        return Key::Unknown;
    }
}

// ---- 2. pointers held down: the one-touch rule, cancelling ----------------------------------

bool SdlInput::Admit(int pointerId, bool down) {
    // Outside single-touch mode every pointer passes and sole_ stays untouched. In it, the first
    // press claims sole_ and later calls pass only for that pointer: with finger 1 down, a mouse
    // press asks Admit(0, true) and gets false. A move or release never claims the place.
    if (!singleTouch_)
        return true;
    if (down && !sole_)
        sole_ = pointerId;
    return sole_ && *sole_ == pointerId;
}

// Lifting a pointer that is not in charge leaves sole_ as it was. Once sole_ is empty the next
// press takes over; a finger refused earlier stays ignored until it touches again.
void SdlInput::Release(int pointerId) {
    if (sole_ && *sole_ == pointerId)
        sole_.reset();
    lastPos_.erase(pointerId);
}

void SdlInput::CancelAll(std::vector<InputEvent>& out) {
    // Each pointer still down gets a cancel at its last known place, in ascending pointer number,
    // since no position comes with the event that caused it.
    for (const auto& [id, pos] : lastPos_) {
        InputEvent e;
        e.type = InputEvent::Type::PointerCancel;
        e.pointerId = id;
        e.x = pos.first;
        e.y = pos.second;
        out.push_back(e);
    }
    // Forgetting all pointers means that late moves and releases of the cancelled ones find no
    // state in Translate and are dropped, so a cancel is the last event of its press.
    lastPos_.clear();
    fingers_.clear();
    mouseDown_ = false;
    sole_.reset();
}

// ---- 3. SDL events into input events --------------------------------------------------------

void SdlInput::Translate(const SDL_Event& event, int screenWidth, int screenHeight,
                         std::vector<InputEvent>& out) {
    InputEvent e;
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (FromTouch(event.button.which) || event.button.button != SDL_BUTTON_LEFT)
            return;
        const bool down = event.type == SDL_MOUSEBUTTONDOWN;
        // mouseDown_ changes only for an admitted press, so the release of a press refused in
        // single-touch mode also ends here.
        if (down == mouseDown_)
            return; // a repeated press or a release without a press
        e.x = float(event.button.x);
        e.y = float(event.button.y);
        if (!Admit(0, down))
            return;
        e.type = down ? InputEvent::Type::PointerDown : InputEvent::Type::PointerUp;
        e.pointerId = 0;
        mouseDown_ = down;
        // lastPos_ holds exactly the pointers CancelAll must cancel: a press enters it, a release
        // leaves it and gives up the single-touch place.
        if (down)
            lastPos_[0] = {e.x, e.y};
        else
            Release(0);
        out.push_back(e);
        return;
    }
    case SDL_MOUSEMOTION:
        // Hovering means nothing on a touch screen: moves count while pressed.
        if (FromTouch(event.motion.which) || !mouseDown_ || !Admit(0, false))
            return;
        e.type = InputEvent::Type::PointerMove;
        e.x = float(event.motion.x);
        e.y = float(event.motion.y);
        lastPos_[0] = {e.x, e.y};
        out.push_back(e);
        return;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // SDL gives finger positions as fractions of the window, so 0.25 on a screen 1080 wide
        // becomes 270.
        e.x = event.tfinger.x * float(screenWidth);
        e.y = event.tfinger.y * float(screenHeight);
        auto it = fingers_.find(event.tfinger.fingerId);
        if (event.type == SDL_FINGERDOWN) {
            if (it != fingers_.end())
                return;
            // With fingers holding 1 and 3, the first pass finds 1 taken and the second finds 2
            // free. The search starts at 1 because 0 is the mouse.
            int id = 1; // the lowest number no finger holds
            for (bool taken = true; taken;) {
                taken = false;
                for (const auto& f : fingers_)
                    taken = taken || f.second == id;
                if (taken)
                    ++id;
            }
            // The finger is recorded only after it is admitted, so a refused one has no entry and
            // its later moves and lift are dropped by the lookup.
            if (!Admit(id, true))
                return;
            fingers_[event.tfinger.fingerId] = id;
            lastPos_[id] = {e.x, e.y};
            e.type = InputEvent::Type::PointerDown;
            e.pointerId = id;
            out.push_back(e);
            return;
        }
        if (it == fingers_.end())
            return;
        // Read the number before the erase below, which makes the iterator invalid.
        e.pointerId = it->second;
        if (event.type == SDL_FINGERMOTION) {
            e.type = InputEvent::Type::PointerMove;
            lastPos_[e.pointerId] = {e.x, e.y};
        } else {
            e.type = InputEvent::Type::PointerUp;
            fingers_.erase(it);
            Release(e.pointerId);
        }
        out.push_back(e);
        return;
    }
    case SDL_KEYDOWN: {
        const Key key = MapKey(event.key.keysym.sym);
        // A held back key counts once, so one long press cannot go back through several screens;
        // other keys, such as Backspace, do repeat.
        if (key == Key::Unknown || (key == Key::Back && event.key.repeat))
            return;
        e.type = InputEvent::Type::KeyDown;
        e.key = key;
        if (key == Key::Character)
            e.character = char32_t(event.key.keysym.sym);
        out.push_back(e);
        return;
    }
    case SDL_TEXTINPUT:
        e.type = InputEvent::Type::TextInput;
        e.text = event.text.text;
        out.push_back(e);
        return;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // The release may go to another window after focus is lost, so presses end now rather
            // than stay down.
            CancelAll(out);
            return;
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED:
            CancelAll(out);
            e.type = InputEvent::Type::WindowHidden;
            out.push_back(e);
            return;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_EXPOSED:
            e.type = InputEvent::Type::WindowShown;
            out.push_back(e);
            return;
        // The size reported is the screen size passed in, not the event's own numbers. SdlPlatform
        // handles this event itself before it calls Translate.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            e.type = InputEvent::Type::WindowResized;
            e.width = screenWidth;
            e.height = screenHeight;
            out.push_back(e);
            return;
        default:
            return;
        }
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
        // Both background events can come in one switch; the second finds no pointers left to
        // cancel but still reports WindowHidden.
        CancelAll(out);
        e.type = InputEvent::Type::WindowHidden;
        out.push_back(e);
        return;
    case SDL_APP_DIDENTERFOREGROUND:
        e.type = InputEvent::Type::WindowShown;
        out.push_back(e);
        return;
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
        e.type = InputEvent::Type::Quit;
        out.push_back(e);
        return;
    default:
        return;
    }
}

// ---- 4. input events back into SDL events, for the harness ----------------------------------

std::optional<SDL_Event> SdlInput::ToSdlEvent(const InputEvent& input, int screenWidth,
                                              int screenHeight) {
    // Zeroed fields matter on the way back: which is 0, so a mouse event is not taken for a touch,
    // and repeat is 0, so an injected Back is not dropped.
    SDL_Event ev{};
    using T = InputEvent::Type;
    const bool pointer =
        input.type == T::PointerDown || input.type == T::PointerMove || input.type == T::PointerUp;
    if (pointer && input.pointerId == 0) {
        // SDL mouse positions are whole pixels, so 10.6 comes back from Translate as 11.
        const int x = int(std::lround(input.x)), y = int(std::lround(input.y));
        if (input.type == T::PointerMove) {
            ev.type = SDL_MOUSEMOTION;
            ev.motion.x = x;
            ev.motion.y = y;
            ev.motion.state = SDL_BUTTON_LMASK;
        } else {
            ev.type = input.type == T::PointerDown ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
            ev.button.button = SDL_BUTTON_LEFT;
            ev.button.state = input.type == T::PointerDown ? SDL_PRESSED : SDL_RELEASED;
            ev.button.clicks = 1;
            ev.button.x = x;
            ev.button.y = y;
        }
        return ev;
    }
    if (pointer) {
        ev.type = input.type == T::PointerDown ? SDL_FINGERDOWN
                  : input.type == T::PointerUp ? SDL_FINGERUP
                                               : SDL_FINGERMOTION;
        // Using the pointer number as the finger id lets the later move and lift find the finger
        // that went down.
        ev.tfinger.fingerId = input.pointerId;
        // The inverse of the scaling in Translate: 270 on a width of 1080 gives 0.25. An empty
        // screen gives 0 instead of a division by zero.
        ev.tfinger.x = screenWidth > 0 ? input.x / float(screenWidth) : 0;
        ev.tfinger.y = screenHeight > 0 ? input.y / float(screenHeight) : 0;
        ev.tfinger.pressure = 1;
        return ev;
    }
    switch (input.type) {
    case T::KeyDown: {
        ev.type = SDL_KEYDOWN;
        ev.key.state = SDL_PRESSED;
        SDL_Keycode code = SDLK_UNKNOWN;
        switch (input.key) {
        case Key::Back:
            // Escape stands for both back keys, since MapKey turns either into Key::Back.
            code = SDLK_ESCAPE;
            break;
        case Key::Enter:
            code = SDLK_RETURN;
            break;
        case Key::Backspace:
            code = SDLK_BACKSPACE;
            break;
        case Key::Delete:
            code = SDLK_DELETE;
            break;
        case Key::Left:
            code = SDLK_LEFT;
            break;
        case Key::Right:
            code = SDLK_RIGHT;
            break;
        case Key::Home:
            code = SDLK_HOME;
            break;
        case Key::End:
            code = SDLK_END;
            break;
        case Key::Tab:
            code = SDLK_TAB;
            break;
        case Key::Character:
            code = SDL_Keycode(input.character);
            break;
        case Key::Unknown:
            return std::nullopt;
        }
        ev.key.keysym.sym = code;
        return ev;
    }
    case T::TextInput:
        ev.type = SDL_TEXTINPUT;
        // The event holds its text in a fixed array, so the copy is bounded by the array's size
        // and ends with a zero.
        SDL_strlcpy(ev.text.text, input.text.c_str(), sizeof(ev.text.text));
        return ev;
    case T::Quit:
        ev.type = SDL_QUIT;
        return ev;
    // PointerCancel and the window events end here. On nullopt, SdlPlatform's Inject resizes the
    // window for WindowResized and queues the others to be delivered as they are.
    default:
        return std::nullopt;
    }
}

} // namespace platform
