#pragma once
// The page the game runs on: its full-window canvas with a WebGL2 context, the
// canvas's size in device pixels (CSS pixels times devicePixelRatio), the safe
// area the page's CSS reports (env(safe-area-inset-*)), and the input of touch,
// mouse and keys as the scene's events. Fingers get the lowest free number from 1
// as on the desktop; while one finger is down the others are ignored. Each frame
// the page is asked for what happened since the last one.
// The browser's history back (a phone's back gesture or button) is the game's back
// key and never leaves the page; the phone's own keyboard types into a hidden text
// box while the game has a field taking text; the page going to the background or
// away is told to the game at once (the next frame may never come).

#include "platform/device/DeviceProfile.h"
#include "platform/input/InputEvent.h"

#include <functional>
#include <map>
#include <vector>

namespace platform {

/// The canvas, its context and its input; one per page.
class WebPage {
public:
    /// Makes the WebGL2 context on the canvas; raises std::runtime_error when the browser
    /// has none.
    WebPage();
    ~WebPage();
    WebPage(const WebPage&) = delete;
    WebPage& operator=(const WebPage&) = delete;

    /// The screen as it is now: the canvas in device pixels and the safe-area insets.
    DeviceProfile Profile() const;
    /// After the page may have changed its shape (a resize, a turn, a zoom; or a second
    /// gone by): sizes the canvas's drawing buffer to its shown size and reads the safe
    /// area. True when the size or the insets changed; they are then in the arguments.
    bool Reshape(int& width, int& height, SafeInsets& insets);
    /// True when input waits for Poll.
    bool HasInput();
    /// Hands every input event since the last call to sink.
    void Poll(const std::function<void(const InputEvent&)>& sink);
    /// Where the page's hiding, showing and leaving go, at once, from the browser's callback.
    void SetUrgentSink(std::function<void(const InputEvent&)> sink);
    /// Gives the phone's keyboard to the game (a field takes text) or takes it away.
    void SetTextInput(bool wanted);

    // called from the browser's event callbacks
    void OnPointer(InputEvent::Type type, int touchId, float cssX, float cssY);
    void OnKey(Key key);
    void OnUrgent(InputEvent::Type type);

private:
    void TakePageEvents();

    int width_ = 0, height_ = 0;
    SafeInsets insets_;
    std::vector<InputEvent> pending_;
    std::map<int, int> fingers_; // touch identifier -> pointer number
    std::function<void(const InputEvent&)> urgent_;
    bool textInput_ = false;
    bool hidden_ = false;
    int context_ = 0;
};

} // namespace platform
