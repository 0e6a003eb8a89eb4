#pragma once
// The page the game runs on: its full-window canvas with a WebGL2 context, the
// canvas's size in device pixels (CSS pixels times devicePixelRatio), the safe
// area the page's CSS reports (env(safe-area-inset-*)), and the input of touch,
// mouse and keys as the scene's events. Fingers get the lowest free number from 1
// as on the desktop; while one finger is down the others are ignored. Each frame
// the page is asked for what happened since the last one.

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
    /// Sizes the canvas's drawing buffer to its shown size; true when that changed.
    bool FitCanvas(int& width, int& height);
    /// Hands every input event since the last call to sink.
    void Poll(const std::function<void(const InputEvent&)>& sink);

    // called from the browser's event callbacks
    void OnPointer(InputEvent::Type type, int touchId, float cssX, float cssY);
    void OnKey(Key key);

private:
    int width_ = 0, height_ = 0;
    std::vector<InputEvent> pending_;
    std::map<int, int> fingers_; // touch identifier -> pointer number
    int context_ = 0;
};

} // namespace platform
