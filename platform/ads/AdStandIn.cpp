/*
 * Imitates an ad network with timers and plain rectangles. A load counts down in Update and ends
 * as loaded or failed, and Show puts a loaded full-screen ad on the screen. Outcomes are queued as
 * events that Update hands to the listener, so callbacks never run inside Load, Show or
 * HandleInput. Each ad kind has a slot for its load state, while showing_ describes the one
 * full-screen ad on display. Draw records the screen size that HandleInput needs for its hit
 * tests, and clears the dirty flag that visible changes raise.
 */
#include "platform/ads/AdStandIn.h"

#include "platform/Guarded.h"
#include "platform/Log.h"
#include "platform/device/IDevice.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace platform {
namespace {

constexpr const char* kLog = "ads";
constexpr double kEpsilon = 1e-9; // frame times summed in floating point fall a hair short

const char* KindName(AdKind kind) {
    switch (kind) {
    case AdKind::Banner:
        return "banner";
    case AdKind::Interstitial:
        return "interstitial";
    case AdKind::RewardedVideo:
        return "rewarded video";
    }
    return "?";
}

bool Inside(const RectF& r, float x, float y) {
    // The right and bottom edges lie outside: with x = 10 and w = 5, 10 is inside and 15 is not.
    return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
}

// Draws a text with its centre at (cx, cy).
void DrawCentredText(IRenderer& renderer, const std::string& text, int size, float cx, float cy) {
    TextRequest request;
    request.utf8 = text;
    request.pixelSize = size;
    const TextImage image = renderer.RenderText(request);
    if (!image.texture)
        return;
    const RectF dst{cx - image.width / 2.0f, cy - image.height / 2.0f,
                    static_cast<float>(image.width), static_cast<float>(image.height)};
    renderer.DrawTexture(image.texture, {}, dst, 0, 0, 0, Color{255, 255, 255, 255});
}

} // namespace

AdStandIn::AdStandIn(AdStandInOptions options) : options_(std::move(options)) {}

void AdStandIn::Initialize(const std::string& applicationId) {
    LogInfo(kLog, "stand-in ad network started for application \"{}\"", applicationId);
}

AdStandIn::Slot& AdStandIn::SlotOf(AdKind kind) {
    return kind == AdKind::Banner ? banner_ : kind == AdKind::Interstitial ? interstitial_ : video_;
}

const AdStandIn::Slot& AdStandIn::SlotOf(AdKind kind) const {
    // The lookup only picks a member and changes nothing, so the const version can borrow it.
    return const_cast<AdStandIn*>(this)->SlotOf(kind);
}

void AdStandIn::Queue(AdKind kind, AdEventType type, std::string message) {
    events_.push_back({kind, type, std::move(message)});
}

void AdStandIn::Load(AdKind kind, const std::string& unitId, BannerPosition position,
                     const AdRequest& request) {
    Slot& slot = SlotOf(kind);
    if (kind == AdKind::Banner) {
        // one banner a run at most: a new request replaces the old strip
        ++bannersMade_;
        bannerPosition_ = position;
        // A new banner starts visible even after an earlier HideBanner.
        bannerVisible_ = true;
    }
    // Whatever the slot held is overwritten: a loaded ad is lost and a running load starts its
    // delay afresh. Even a zero delay ends in Update, not here.
    slot.state = Slot::State::Loading;
    slot.remaining = options_.loadDelaySeconds;
    slot.unitId = unitId;
    slot.request = request;
    dirty_ = true;
}

bool AdStandIn::IsLoaded(AdKind kind) const {
    return SlotOf(kind).state == Slot::State::Loaded;
}

bool AdStandIn::Show(AdKind kind) {
    if (kind == AdKind::Banner) {
        // For a banner, Show only sets the wish to see it; if the load is still running, Update
        // asks for the redraw when it ends.
        if (!bannerVisible_)
            dirty_ = true;
        bannerVisible_ = true;
        return HasBanner();
    }
    Slot& slot = SlotOf(kind);
    // One full-screen ad at a time. A refused Show leaves the slot alone, so a loaded ad can still
    // be shown later.
    if (slot.state != Slot::State::Loaded || showing_.active)
        return false;
    // Showing uses the ad up: another Show of this kind needs a new Load first.
    slot.state = Slot::State::Empty;
    showing_ = {true, kind, 0.0, false};
    pressOnClose_ = false;
    dirty_ = true;
    Queue(kind, AdEventType::Opened);
    return true;
}

void AdStandIn::HideBanner() {
    // Must come before the flag is cleared, or the strip would count as hidden already and no
    // redraw would be asked for.
    if (bannerVisible_ && IsBannerVisible())
        dirty_ = true;
    bannerVisible_ = false;
}

void AdStandIn::DestroyBanner() {
    if (IsBannerVisible())
        dirty_ = true;
    // Only the slot is reset: bannerVisible_ keeps its value, and banner events already queued are
    // still delivered.
    banner_ = {};
}

void AdStandIn::CloseFullScreen() {
    if (!showing_.active)
        return;
    // Copied because the reset wipes it and the event still needs it. The watched time goes too,
    // so a video closed early earns no reward.
    const AdKind kind = showing_.kind;
    showing_ = {};
    dirty_ = true;
    Queue(kind, AdEventType::Closed);
}

int AdStandIn::SecondsLeft() const {
    // Rounded up: a 5 second video shows 5 at the start and 1 after 4.2 seconds. Without kEpsilon,
    // a watched time of 3.9999999999 would show 2 instead of 1.
    return std::max(
        0, static_cast<int>(std::ceil(options_.videoSeconds - showing_.watched - kEpsilon)));
}

void AdStandIn::Update(double dt) {
    // Loads and the video advance before events are handed out, so what finishes in this step is
    // also reported in it.
    for (AdKind kind : {AdKind::Banner, AdKind::Interstitial, AdKind::RewardedVideo}) {
        Slot& slot = SlotOf(kind);
        if (slot.state != Slot::State::Loading)
            continue;
        slot.remaining -= dt;
        // Ten steps of 0.1 taken from 1.0 leave about 1e-16, which counts as finished here instead
        // of costing another frame.
        if (slot.remaining > kEpsilon)
            continue;
        // Failures wait out the same delay as successes. An empty unit id fails even with
        // failLoads off, and its message wins when both apply.
        if (options_.failLoads || slot.unitId.empty()) {
            slot.state = Slot::State::Empty;
            Queue(kind, AdEventType::FailedToLoad,
                  slot.unitId.empty() ? "No ad unit id" : "No fill");
        } else {
            slot.state = Slot::State::Loaded;
            Queue(kind, AdEventType::Loaded);
            // Only a banner appears by itself once loaded; a full-screen ad changes nothing on
            // screen until Show.
            if (kind == AdKind::Banner && bannerVisible_)
                dirty_ = true;
        }
    }
    if (showing_.active && showing_.kind == AdKind::RewardedVideo && !showing_.rewarded) {
        // The count is compared before and after, so a redraw is asked for when the displayed
        // second changes and not on each frame.
        const int before = SecondsLeft();
        showing_.watched += dt;
        if (SecondsLeft() != before)
            dirty_ = true;
        if (showing_.watched + kEpsilon >= options_.videoSeconds) {
            // Stops the count and keeps the reward to one per showing. The ad stays open until it
            // is closed.
            showing_.rewarded = true;
            Queue(AdKind::RewardedVideo, AdEventType::Rewarded, options_.rewardName);
        }
    }
    // hand out what is queued now; events raised by the listener wait for the next update
    std::deque<AdEvent> ready;
    // Swapping also lets a listener call Load or Show, which may append to events_, without
    // disturbing the loop over ready.
    ready.swap(events_);
    for (const AdEvent& e : ready) {
        if (e.type == AdEventType::FailedToLoad)
            LogInfo(kLog, "{} failed to load: {}", KindName(e.kind), e.message);
        // Without a listener the events are dropped, not kept for one set later.
        if (!listener_)
            continue;
        Guarded(kLog, "listener", [&] { listener_(e); });
    }
}

double AdStandIn::NextDueIn() const {
    if (!events_.empty())
        return 0;
    // Stays this large when no load or count-down is running, so another client's due time wins
    // the minimum.
    double due = 1e30;
    for (AdKind kind : {AdKind::Banner, AdKind::Interstitial, AdKind::RewardedVideo})
        if (const Slot& slot = SlotOf(kind); slot.state == Slot::State::Loading)
            due = std::min(due, std::max(0.0, slot.remaining));
    if (showing_.active && showing_.kind == AdKind::RewardedVideo && !showing_.rewarded) {
        // The count-down shows whole seconds left.
        const double left = options_.videoSeconds - showing_.watched;
        // Time until the displayed second changes: 0.4 with 3.4 seconds left. With exactly 3 left,
        // kEpsilon takes the floor to 2 and the result is 1, not 0.
        due = std::min(due, std::max(0.0, left - std::floor(left - kEpsilon)));
    }
    return due;
}

RectF AdStandIn::BannerRect(float screenWidth, float screenHeight) const {
    // Capped so that on a screen lower than the banner the bottom position does not get a negative
    // y.
    const float h = std::min(options_.bannerHeight, screenHeight);
    const float y = bannerPosition_ == BannerPosition::Top ? 0 : screenHeight - h;
    return {0, y, screenWidth, h};
}

RectF AdStandIn::CloseButtonRect(float screenWidth, float screenHeight, float pixelsPerDp) {
    // The largest of three sizes wins. On a 1080 by 1920 screen the tenth gives 108, unless the
    // touch minimum is larger; the margin is then 27 and the left edge 945.
    const float side = std::max({96.0f, std::min(screenWidth, screenHeight) * 0.1f,
                                 kMinTouchDp * pixelsPerDp});
    const float margin = side / 4;
    return {screenWidth - side - margin, margin, side, side};
}

void AdStandIn::Draw(IRenderer& renderer) {
    screenWidth_ = static_cast<float>(renderer.Width());
    screenHeight_ = static_cast<float>(renderer.Height());
    dirty_ = false;
    // Drawn first so that a full-screen ad lies over the strip.
    if (IsBannerVisible()) {
        const RectF strip = BannerRect(screenWidth_, screenHeight_);
        renderer.FillRect(strip, Color{38, 38, 46, 255});
        DrawCentredText(renderer, "Advertisement", static_cast<int>(strip.h * 0.35f),
                        strip.x + strip.w / 2, strip.y + strip.h / 2);
    }
    if (!showing_.active)
        return;
    const float w = screenWidth_, h = screenHeight_;
    const int textSize = static_cast<int>(std::max(24.0f, std::min(w, h) * 0.05f));
    renderer.FillRect({0, 0, w, h}, Color{16, 16, 22, 240});
    const bool video = showing_.kind == AdKind::RewardedVideo;
    DrawCentredText(renderer, video ? "Rewarded video" : "Advertisement", textSize, w / 2,
                    h / 2 - textSize);
    if (video)
        DrawCentredText(renderer,
                        showing_.rewarded ? std::string("Reward earned")
                                          : "Reward in " + std::to_string(SecondsLeft()) + " s",
                        textSize * 2 / 3, w / 2, h / 2 + textSize);
    const RectF close = CloseButtonRect(w, h, options_.pixelsPerDp);
    renderer.FillRect(close, Color{90, 90, 100, 255});
    DrawCentredText(renderer, "X", static_cast<int>(close.h * 0.6f), close.x + close.w / 2,
                    close.y + close.h / 2);
}

bool AdStandIn::HandleInput(const InputEvent& event) {
    using Type = InputEvent::Type;
    // Not consumed, because the game needs the new size as well.
    if (event.type == Type::WindowResized) {
        screenWidth_ = static_cast<float>(event.width);
        screenHeight_ = static_cast<float>(event.height);
        dirty_ = true;
        return false;
    }
    const bool pointer = event.type == Type::PointerDown || event.type == Type::PointerMove ||
                         event.type == Type::PointerUp || event.type == Type::PointerCancel;
    if (showing_.active) {
        const RectF close = CloseButtonRect(screenWidth_, screenHeight_, options_.pixelsPerDp);
        // Closing takes a press and a release that both fall on the button. Moves are not looked
        // at, so sliding off and back before the release still closes.
        if (event.type == Type::PointerDown)
            pressOnClose_ = Inside(close, event.x, event.y);
        else if (event.type == Type::PointerUp && pressOnClose_ && Inside(close, event.x, event.y))
            CloseFullScreen();
        else if (event.type == Type::KeyDown && event.key == Key::Back)
            CloseFullScreen();
        if (event.type == Type::PointerUp || event.type == Type::PointerCancel)
            pressOnClose_ = false;
        // the placeholder covers the game: no pointer, key or text gets through
        return pointer || event.type == Type::KeyDown || event.type == Type::TextInput;
    }
    if (pointer && IsBannerVisible() &&
        Inside(BannerRect(screenWidth_, screenHeight_), event.x, event.y)) {
        // Nothing really opens, so a release on the strip queues both events together. Other
        // pointer events there are swallowed without one.
        if (event.type == Type::PointerUp) {
            Queue(AdKind::Banner, AdEventType::Opened);
            Queue(AdKind::Banner, AdEventType::Closed);
        }
        return true;
    }
    return false;
}

} // namespace platform
