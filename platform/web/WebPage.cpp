// Index
//   1. the page's script helpers
//   2. the browser's callbacks
//   3. the page object
#include "platform/web/WebPage.h"

#include "platform/Log.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <cmath>
#include <stdexcept>

namespace platform {

// ---- 1. script helpers ----------------------------------------------------------------------

namespace {

constexpr const char* kCanvas = "#canvas";

// clang-format off
// The safe-area insets in CSS pixels, read from an element of the page padded by them.
EM_JS(int, solitaire_safe_inset, (int side), {
    const probe = document.getElementById("safe-area");
    if (!probe) return 0;
    const style = getComputedStyle(probe);
    const names = ["padding-left", "padding-top", "padding-right", "padding-bottom"];
    return Math.round(parseFloat(style.getPropertyValue(names[side])) || 0);
});
// clang-format on

float Ratio() {
    const double r = emscripten_get_device_pixel_ratio();
    return r > 0 ? float(r) : 1.0f;
}

// ---- 2. callbacks ---------------------------------------------------------------------------

EM_BOOL OnTouch(int kind, const EmscriptenTouchEvent* e, void* user) {
    auto* page = static_cast<WebPage*>(user);
    const InputEvent::Type type =
        kind == EMSCRIPTEN_EVENT_TOUCHSTART  ? InputEvent::Type::PointerDown
        : kind == EMSCRIPTEN_EVENT_TOUCHMOVE ? InputEvent::Type::PointerMove
        : kind == EMSCRIPTEN_EVENT_TOUCHEND  ? InputEvent::Type::PointerUp
                                             : InputEvent::Type::PointerCancel;
    for (int i = 0; i < e->numTouches; ++i)
        if (e->touches[i].isChanged)
            page->OnPointer(type, int(e->touches[i].identifier), float(e->touches[i].targetX),
                            float(e->touches[i].targetY));
    return EM_TRUE; // no mouse events made up from the touch, no scrolling
}

EM_BOOL OnMouse(int kind, const EmscriptenMouseEvent* e, void* user) {
    auto* page = static_cast<WebPage*>(user);
    if (kind != EMSCRIPTEN_EVENT_MOUSEMOVE && e->button != 0)
        return EM_FALSE;
    if (kind == EMSCRIPTEN_EVENT_MOUSEMOVE && !(e->buttons & 1))
        return EM_FALSE; // the scene follows pressed pointers only
    const InputEvent::Type type = kind == EMSCRIPTEN_EVENT_MOUSEDOWN ? InputEvent::Type::PointerDown
                                  : kind == EMSCRIPTEN_EVENT_MOUSEUP
                                      ? InputEvent::Type::PointerUp
                                      : InputEvent::Type::PointerMove;
    page->OnPointer(type, -1, float(e->targetX), float(e->targetY));
    return EM_TRUE;
}

EM_BOOL OnKeyDown(int, const EmscriptenKeyboardEvent* e, void* user) {
    auto* page = static_cast<WebPage*>(user);
    const std::string key = e->key;
    const Key k = key == "Escape"      ? Key::Back
                  : key == "Enter"     ? Key::Enter
                  : key == "Backspace" ? Key::Backspace
                                       : Key::Unknown;
    if (k == Key::Unknown || e->repeat)
        return EM_FALSE;
    page->OnKey(k);
    return EM_TRUE;
}

} // namespace

// ---- 3. the page object ---------------------------------------------------------------------

WebPage::WebPage() {
    EmscriptenWebGLContextAttributes attrs;
    emscripten_webgl_init_context_attributes(&attrs);
    attrs.majorVersion = 2;
    attrs.minorVersion = 0;
    attrs.alpha = EM_FALSE;
    attrs.antialias = EM_FALSE;
    attrs.premultipliedAlpha = EM_TRUE;
    attrs.depth = EM_FALSE;
    attrs.stencil = EM_FALSE;
    context_ = int(emscripten_webgl_create_context(kCanvas, &attrs));
    if (context_ <= 0)
        throw std::runtime_error("this browser offers no WebGL2");
    emscripten_webgl_make_context_current(EMSCRIPTEN_WEBGL_CONTEXT_HANDLE(context_));
    int w = 0, h = 0;
    FitCanvas(w, h);

    emscripten_set_touchstart_callback(kCanvas, this, EM_FALSE, OnTouch);
    emscripten_set_touchmove_callback(kCanvas, this, EM_FALSE, OnTouch);
    emscripten_set_touchend_callback(kCanvas, this, EM_FALSE, OnTouch);
    emscripten_set_touchcancel_callback(kCanvas, this, EM_FALSE, OnTouch);
    emscripten_set_mousedown_callback(kCanvas, this, EM_FALSE, OnMouse);
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, OnMouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, OnMouse);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, OnKeyDown);
}

WebPage::~WebPage() {
    emscripten_html5_remove_all_event_listeners();
    emscripten_webgl_destroy_context(EMSCRIPTEN_WEBGL_CONTEXT_HANDLE(context_));
}

DeviceProfile WebPage::Profile() const {
    DeviceProfile p;
    p.name = "web";
    p.description = "the browser's page";
    p.width = width_;
    p.height = height_;
    const float r = Ratio();
    auto inset = [r](int side) { return int(std::lround(solitaire_safe_inset(side) * r)); };
    p.insets = {inset(0), inset(1), inset(2), inset(3)};
    p.resizable = true; // the page follows the browser's window and the phone's turns
    return p;
}

bool WebPage::FitCanvas(int& width, int& height) {
    double cssW = 0, cssH = 0;
    emscripten_get_element_css_size(kCanvas, &cssW, &cssH);
    const float r = Ratio();
    const int w = std::max(1, int(std::lround(cssW * r)));
    const int h = std::max(1, int(std::lround(cssH * r)));
    width = w;
    height = h;
    if (w == width_ && h == height_)
        return false;
    width_ = w;
    height_ = h;
    emscripten_set_canvas_element_size(kCanvas, w, h);
    return true;
}

void WebPage::Poll(const std::function<void(const InputEvent&)>& sink) {
    std::vector<InputEvent> events;
    events.swap(pending_);
    for (const InputEvent& e : events)
        sink(e);
}

void WebPage::OnPointer(InputEvent::Type type, int touchId, float cssX, float cssY) {
    InputEvent e;
    e.type = type;
    const float r = Ratio();
    e.x = cssX * r;
    e.y = cssY * r;
    if (touchId < 0) {
        e.pointerId = 0; // the mouse
    } else if (type == InputEvent::Type::PointerDown) {
        if (!fingers_.empty())
            return; // a second finger is ignored while one is down
        fingers_[touchId] = 1;
        e.pointerId = 1;
    } else {
        auto it = fingers_.find(touchId);
        if (it == fingers_.end())
            return;
        e.pointerId = it->second;
        if (type == InputEvent::Type::PointerUp || type == InputEvent::Type::PointerCancel)
            fingers_.erase(it);
    }
    pending_.push_back(e);
}

void WebPage::OnKey(Key key) {
    InputEvent e;
    e.type = InputEvent::Type::KeyDown;
    e.key = key;
    pending_.push_back(e);
}

} // namespace platform
