// Index
//   1. the page's script: safe area, shape changes, history back, the hidden text box, the
//      page's hiding and leaving
//   2. the browser's callbacks
//   3. the page object
#include "platform/web/WebPage.h"

#include "platform/Log.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>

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

// The page's own listeners; what they see waits in a queue of short entries for the next
// frame ("B" back, "T..." typed text, "X" a character rubbed out, "E" enter, "D" the
// keyboard closed by the player), except hiding, showing and leaving, which are handed to
// the game at once (the next frame may never come).
EM_JS(void, solitaire_page_setup, (), {
    const p = { queue: [], changed: true, wantText: false, composed: "" };
    Module.solitairePage = p;

    // a resize, a turn or a zoom: the frame measures again
    const mark = () => { p.changed = true; };
    window.addEventListener("resize", mark);
    window.addEventListener("orientationchange", mark);
    if (window.visualViewport) window.visualViewport.addEventListener("resize", mark);

    // History back is the back key. A few entries of our own lie above the page's, added
    // in the player's gestures (a browser skips entries a page added without one), so the
    // phone's back gesture lands on the page again instead of leaving it.
    const depth = 3;
    let at = history.state && history.state.solitaire > 0 ? history.state.solitaire : 0;
    if (!at) history.replaceState({ solitaire: 0 }, "");
    window.addEventListener("popstate", (e) => {
        const to = e.state && typeof e.state.solitaire === "number" ? e.state.solitaire : 0;
        if (to < at) p.queue.push("B");
        at = to;
    });
    const topUp = () => {
        if (navigator.userActivation && !navigator.userActivation.isActive) return;
        while (at < depth) history.pushState({ solitaire: ++at }, "");
    };
    // the events that count as the player's (a finger's, at its lifting)
    for (const g of ["touchend", "pointerup", "mousedown", "keydown"])
        window.addEventListener(g, topUp, true);

    // The phone's keyboard types into a text box nobody sees. Its text never changes except
    // while the keyboard composes a word, which is sent as it grows.
    const box = document.createElement("input");
    const filler = "        ";
    box.type = "text";
    const attributes = { autocomplete: "off", autocorrect: "off", autocapitalize: "off",
                         spellcheck: "false", "aria-hidden": "true", tabindex: "-1" };
    for (const name in attributes) box.setAttribute(name, attributes[name]);
    box.style.cssText = "position:fixed;left:0;top:0;width:1px;height:1px;opacity:0;" +
                        "border:0;padding:0;margin:0;font-size:16px;pointer-events:none;";
    box.value = filler;
    document.body.appendChild(box);
    p.box = box;
    const compose = (text) => {
        let same = 0;
        while (same < text.length && same < p.composed.length && text[same] === p.composed[same]) ++same;
        for (let i = same; i < p.composed.length; ++i) p.queue.push("X");
        if (text.length > same) p.queue.push("T" + text.slice(same));
        p.composed = text;
    };
    const reset = () => {
        p.composed = "";
        box.value = filler;
        box.setSelectionRange(filler.length, filler.length);
    };
    box.addEventListener("beforeinput", (e) => {
        if (e.inputType === "insertCompositionText" || e.isComposing) return;
        if (e.inputType === "insertText" && e.data) p.queue.push("T" + e.data);
        else if (e.inputType.startsWith("delete") && e.inputType.endsWith("Backward")) p.queue.push("X");
        else if (e.inputType === "insertLineBreak" || e.inputType === "insertParagraph") p.queue.push("E");
        e.preventDefault();
    });
    box.addEventListener("input", (e) => {
        if (e.inputType === "insertCompositionText" || e.isComposing) compose(e.data || "");
        else reset();
    });
    box.addEventListener("compositionend", (e) => { compose(e.data || ""); reset(); });
    box.addEventListener("blur", () => { if (p.wantText) { p.wantText = false; p.queue.push("D"); } });

    // the page hidden (another app, another tab), shown again, or left
    const urgent = (kind) => _solitaire_page_urgent(kind);
    document.addEventListener("visibilitychange", () => urgent(document.hidden ? 1 : 2));
    window.addEventListener("pagehide", () => urgent(1));
    window.addEventListener("pageshow", (e) => { if (e.persisted) urgent(2); });
});

// 1 once after the page may have changed its shape, and once a second whatever happened.
EM_JS(int, solitaire_page_changed, (), {
    const p = Module.solitairePage;
    const now = performance.now();
    if (!p.changed && now - (p.measuredAt || 0) < 1000) return 0;
    p.changed = false;
    p.measuredAt = now;
    return 1;
});

// The entries waiting, joined by a unit separator, as a string the caller frees; 0 for none.
EM_JS(char*, solitaire_page_take, (), {
    const p = Module.solitairePage;
    if (!p.queue.length) return 0;
    const text = p.queue.join(String.fromCharCode(31));
    p.queue.length = 0;
    const size = lengthBytesUTF8(text) + 1;
    const out = _malloc(size);
    stringToUTF8(text, out, size);
    return out;
});

EM_JS(int, solitaire_page_waiting, (), { return Module.solitairePage.queue.length; });

// The keyboard given to the game or taken away.
EM_JS(void, solitaire_page_text, (int wanted), {
    const p = Module.solitairePage;
    p.wantText = !!wanted;
    if (wanted) {
        p.composed = "";
        p.box.value = "        ";
        p.box.focus({ preventScroll: true });
    } else if (document.activeElement === p.box) {
        p.box.blur();
    }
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

namespace {
WebPage* thePage = nullptr; // for the browser's urgent callbacks
} // namespace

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
    solitaire_page_setup();
    thePage = this;
    int w = 0, h = 0;
    SafeInsets insets;
    Reshape(w, h, insets);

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
    thePage = nullptr;
    emscripten_html5_remove_all_event_listeners();
    emscripten_webgl_destroy_context(EMSCRIPTEN_WEBGL_CONTEXT_HANDLE(context_));
}

DeviceProfile WebPage::Profile() const {
    DeviceProfile p;
    p.name = "web";
    p.description = "the browser's page";
    p.width = width_;
    p.height = height_;
    p.insets = insets_;
    p.resizable = true; // the page follows the browser's window and the phone's turns
    return p;
}

bool WebPage::Reshape(int& width, int& height, SafeInsets& insets) {
    if (!solitaire_page_changed())
        return false;
    double cssW = 0, cssH = 0;
    emscripten_get_element_css_size(kCanvas, &cssW, &cssH);
    const float r = Ratio();
    const int w = std::max(1, int(std::lround(cssW * r)));
    const int h = std::max(1, int(std::lround(cssH * r)));
    auto inset = [r](int side) { return int(std::lround(solitaire_safe_inset(side) * r)); };
    const SafeInsets in{inset(0), inset(1), inset(2), inset(3)};
    width = w;
    height = h;
    insets = in;
    if (w == width_ && h == height_ && in == insets_)
        return false;
    if (w != width_ || h != height_)
        emscripten_set_canvas_element_size(kCanvas, w, h);
    width_ = w;
    height_ = h;
    insets_ = in;
    return true;
}

bool WebPage::HasInput() {
    return !pending_.empty() || solitaire_page_waiting() > 0;
}

void WebPage::TakePageEvents() {
    char* taken = solitaire_page_take();
    if (!taken)
        return;
    const std::string all(taken);
    std::free(taken);
    std::size_t from = 0;
    while (from <= all.size()) {
        std::size_t to = all.find('\x1f', from);
        if (to == std::string::npos)
            to = all.size();
        const std::string entry = all.substr(from, to - from);
        from = to + 1;
        if (entry.empty())
            continue;
        switch (entry[0]) {
        case 'B': // history back
        case 'D': // the player closed the keyboard: the field's edit ends as on a phone
            OnKey(Key::Back);
            break;
        case 'X':
            OnKey(Key::Backspace);
            break;
        case 'E':
            OnKey(Key::Enter);
            break;
        case 'T': {
            InputEvent e;
            e.type = InputEvent::Type::TextInput;
            e.text = entry.substr(1);
            pending_.push_back(e);
            break;
        }
        default:
            break;
        }
    }
}

void WebPage::Poll(const std::function<void(const InputEvent&)>& sink) {
    TakePageEvents();
    std::vector<InputEvent> events;
    events.swap(pending_);
    for (const InputEvent& e : events)
        sink(e);
}

void WebPage::SetUrgentSink(std::function<void(const InputEvent&)> sink) {
    urgent_ = std::move(sink);
}

void WebPage::SetTextInput(bool wanted) {
    if (wanted == textInput_)
        return;
    textInput_ = wanted;
    solitaire_page_text(wanted ? 1 : 0);
}

void WebPage::OnUrgent(InputEvent::Type type) {
    const bool hide = type == InputEvent::Type::WindowHidden;
    if (hide == hidden_)
        return; // a page left after being hidden is told once
    hidden_ = hide;
    if (hide)
        fingers_.clear(); // the gesture under way is cancelled with the hiding
    InputEvent e;
    e.type = type;
    if (urgent_)
        urgent_(e);
    else
        pending_.push_back(e);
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

// The page hidden (1), shown again (2): from the browser's listeners, at once.
extern "C" EMSCRIPTEN_KEEPALIVE void solitaire_page_urgent(int kind) {
    if (platform::thePage)
        platform::thePage->OnUrgent(kind == 1 ? platform::InputEvent::Type::WindowHidden
                                              : platform::InputEvent::Type::WindowShown);
}
