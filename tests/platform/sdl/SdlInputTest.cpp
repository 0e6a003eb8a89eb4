/*
 * Checks how SDL events become the game's input events, and how game events turned into SDL events
 * come back. Small builders make bare SDL events, Feed passes them one by one through the
 * fixture's SdlInput, and Pointers cuts the results down to values that compare easily. That
 * SdlInput remembers what is pressed between calls, so the order of events matters and a second
 * Feed in a test carries on from where the first one stopped.
 */
#include "platform/sdl/SdlInput.h"

#include "platform/input/InputEvents.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

using T = InputEvent::Type;

constexpr int kW = 1080, kH = 2340;

// SDL_Event is a union, so motion and button events must fill their own member: x and y written to
// the wrong one would be read back from other offsets. A `which` of SDL_TOUCH_MOUSEID marks an
// event SDL made from a touch.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.which = which;
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

// SDL gives finger positions as fractions of the window, not pixels. With the kW x kH window,
// (0.5, 0.25) must come out as (540, 585).
SDL_Event Finger(Uint32 type, SDL_FingerID id, float nx, float ny) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = nx;
    e.tfinger.y = ny;
    return e;
}

SDL_Event KeyDown(SDL_Keycode key, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

SDL_Event Window(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

// Pointer events as "type id x y" for compact comparisons.
struct P {
    T type;
    int id;
    float x, y;
    // Floats are compared exactly here, so the tests use positions that come out as whole pixels,
    // such as 0.1 of 1080 giving 108.
    bool operator==(const P&) const = default;
};
std::vector<P> Pointers(const std::vector<InputEvent>& events) {
    std::vector<P> out;
    for (const InputEvent& e : events)
        out.push_back({e.type, e.pointerId, e.x, e.y});
    return out;
}
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of P.
// Without it a failed comparison would print raw bytes.
void PrintTo(const P& p, std::ostream* os) {
    *os << int(p.type) << " #" << p.id << " (" << p.x << "," << p.y << ")";
}

class SdlInputTest : public ::testing::Test {
protected:
    // Returns only what these events produced, while presses still open stay in `input` for the
    // next call.
    std::vector<InputEvent> Feed(std::initializer_list<SDL_Event> events) {
        std::vector<InputEvent> out;
        for (const SDL_Event& e : events)
            input.Translate(e, kW, kH, out);
        return out;
    }
    SdlInput input;
};

TEST(SdlInputKeys, KeysTheGameUsesAndNoOthers) {
    struct Case {
        SDL_Keycode sdl;
        Key key;
    };
    const Case cases[] = {
        {SDLK_ESCAPE, Key::Back},
        {SDLK_AC_BACK, Key::Back},
        {SDLK_RETURN, Key::Enter},
        {SDLK_KP_ENTER, Key::Enter},
        {SDLK_BACKSPACE, Key::Backspace},
        {SDLK_DELETE, Key::Delete},
        {SDLK_LEFT, Key::Left},
        {SDLK_RIGHT, Key::Right},
        {SDLK_HOME, Key::Home},
        {SDLK_END, Key::End},
        {SDLK_TAB, Key::Tab},
        {SDLK_a, Key::Character},
        {SDLK_SPACE, Key::Character},
        {SDLK_F1, Key::Unknown},
        {SDLK_LSHIFT, Key::Unknown},
        {SDLK_UP, Key::Unknown},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SdlInput::MapKey(c.sdl), c.key) << SDL_GetKeyName(c.sdl);
}

// Four key events give two results: the repeat of Escape is dropped, and so is F1, which maps to
// Key::Unknown.
TEST_F(SdlInputTest, BackKeyArrivesOnceWhileHeldAndCharactersCarryTheirCode) {
    const auto out =
        Feed({KeyDown(SDLK_ESCAPE), KeyDown(SDLK_ESCAPE, true), KeyDown(SDLK_q), KeyDown(SDLK_F1)});
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].key, Key::Back);
    EXPECT_EQ(out[1].key, Key::Character);
    EXPECT_EQ(out[1].character, U'q');
}

// Three of the six events must vanish: the move before the press, the move after the release, and
// the second release, which has no press to end.
TEST_F(SdlInputTest, MouseIsPointerZeroAndMovesCountOnlyWhilePressed) {
    const auto out = Feed({Mouse(SDL_MOUSEMOTION, 5, 5), Mouse(SDL_MOUSEBUTTONDOWN, 10, 20),
                           Mouse(SDL_MOUSEMOTION, 30, 40), Mouse(SDL_MOUSEBUTTONUP, 31, 41),
                           Mouse(SDL_MOUSEMOTION, 50, 50), Mouse(SDL_MOUSEBUTTONUP, 50, 50)});
    EXPECT_THAT(Pointers(out),
                ::testing::ElementsAre(P{T::PointerDown, 0, 10, 20}, P{T::PointerMove, 0, 30, 40},
                                       P{T::PointerUp, 0, 31, 41}));
}

// SDL's finger ids are arbitrary, so each finger gets the lowest free number. 777 takes 1 and 9
// takes 2; once 777 lifts, 31 gets 1 while 9 still holds 2. The mouse event lies at the same point
// as the first touch and would press twice if let through.
TEST_F(SdlInputTest, FingersAreNumberedFromOneAndTouchMadeMouseEventsAreDropped) {
    const auto out = Feed({
        Finger(SDL_FINGERDOWN, 777, 0.5f, 0.25f),
        Mouse(SDL_MOUSEBUTTONDOWN, 540, 585, SDL_TOUCH_MOUSEID), // SDL's copy of the touch
        Finger(SDL_FINGERDOWN, 9, 0.1f, 0.1f), Finger(SDL_FINGERUP, 777, 0.5f, 0.5f),
        Finger(SDL_FINGERDOWN, 31, 0.0f, 1.0f),     // takes the freed number 1
        Finger(SDL_FINGERMOTION, 4242, 0.3f, 0.3f), // never went down
    });
    EXPECT_THAT(Pointers(out), ::testing::ElementsAre(
                                   P{T::PointerDown, 1, 540, 585}, P{T::PointerDown, 2, 108, 234},
                                   P{T::PointerUp, 1, 540, 1170}, P{T::PointerDown, 1, 0, kH}));
}

// The last finger shows that lifting the followed one ends the lock: it is accepted and gets
// number 1 again.
TEST_F(SdlInputTest, SingleTouchFollowsOnlyTheFirstPointerUntilItIsLifted) {
    input.SetSingleTouch(true);
    const auto out = Feed({
        Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f),
        Finger(SDL_FINGERDOWN, 2, 0.1f, 0.1f),   // ignored
        Mouse(SDL_MOUSEBUTTONDOWN, 3, 3),        // ignored
        Finger(SDL_FINGERMOTION, 2, 0.2f, 0.2f), // ignored
        Finger(SDL_FINGERUP, 2, 0.2f, 0.2f),     // ignored
        Finger(SDL_FINGERUP, 1, 0.5f, 0.5f),
        Finger(SDL_FINGERDOWN, 3, 0.0f, 0.0f),
    });
    EXPECT_THAT(Pointers(out),
                ::testing::ElementsAre(P{T::PointerDown, 1, 540, 1170},
                                       P{T::PointerUp, 1, 540, 1170}, P{T::PointerDown, 1, 0, 0}));
}

TEST_F(SdlInputTest, LosingFocusOrGoingToTheBackgroundCancelsTheGesturesInProgress) {
    // The result is dropped on purpose; this call only leaves a mouse press and a finger open.
    Feed({Mouse(SDL_MOUSEBUTTONDOWN, 10, 10), Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f)});
    auto out = Feed({Window(SDL_WINDOWEVENT_FOCUS_LOST), Mouse(SDL_MOUSEBUTTONUP, 10, 10),
                     Finger(SDL_FINGERUP, 5, 0.5f, 0.5f)});
    // Each cancel carries the pointer's last position, and the releases that follow add nothing
    // because their gestures have already ended. The order of the two cancels is left open.
    EXPECT_THAT(Pointers(out), ::testing::UnorderedElementsAre(P{T::PointerCancel, 0, 10, 10},
                                                               P{T::PointerCancel, 1, 540, 1170}));

    // Here the order does count: the gesture is cancelled before the game hears that its window is
    // hidden.
    Feed({Finger(SDL_FINGERDOWN, 6, 0.0f, 0.0f)});
    out = Feed({Window(SDL_WINDOWEVENT_MINIMIZED), Window(SDL_WINDOWEVENT_RESTORED)});
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0].type, T::PointerCancel);
    EXPECT_EQ(out[1].type, T::WindowHidden);
    EXPECT_EQ(out[2].type, T::WindowShown);
}

// What the harness injects comes back out of Translate unchanged.
TEST_F(SdlInputTest, InjectedEventsRoundTrip) {
    auto make = [](T type, int id, float x, float y) { return PointerEvent(type, x, y, id); };
    const InputEvent sequence[] = {
        make(T::PointerDown, 0, 100, 200), make(T::PointerMove, 0, 150, 260),
        make(T::PointerUp, 0, 150, 260),   make(T::PointerDown, 1, 540, 1170),
        make(T::PointerMove, 1, 108, 234), make(T::PointerUp, 1, 108, 234)};
    // All six go through the same SdlInput in order, since a move or release is dropped unless its
    // press came first. Pointer 1 has to travel as a finger because the mouse is always pointer 0,
    // and its trip through window fractions is why positions are compared with a tolerance.
    for (const InputEvent& in : sequence) {
        std::optional<SDL_Event> ev = SdlInput::ToSdlEvent(in, kW, kH);
        ASSERT_TRUE(ev);
        std::vector<InputEvent> out;
        input.Translate(*ev, kW, kH, out);
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0].type, in.type);
        EXPECT_EQ(out[0].pointerId, in.pointerId);
        EXPECT_NEAR(out[0].x, in.x, 0.01);
        EXPECT_NEAR(out[0].y, in.y, 0.01);
    }
    InputEvent text;
    text.type = T::TextInput;
    text.text = "Zoë";
    InputEvent key;
    key.type = T::KeyDown;
    key.key = Key::Back;
    // Both fields are checked for both events, so a text must not bring a key along, nor a key a
    // text. The non-ASCII letter shows that multi-byte UTF-8 survives the trip.
    for (const InputEvent& in : {text, key}) {
        std::vector<InputEvent> out;
        input.Translate(*SdlInput::ToSdlEvent(in, kW, kH), kW, kH, out);
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0].text, in.text);
        EXPECT_EQ(out[0].key, in.key);
    }
}

} // namespace
} // namespace platform
