#pragma once
// The local stand-in for an ad network (no real one can be reached): ads
// "load" after a short delay of the caller's frame time, interstitials and
// rewarded videos show as a full-screen placeholder with a close button, and
// the banner is a strip at the bottom or top of the screen. A video pays its
// reward once it has been watched for its length; closing it earlier forfeits it.

#include "platform/ads/IAdNetwork.h"
#include "platform/input/InputEvent.h"
#include "platform/render/Renderer.h"

#include <deque>

namespace platform {

/// How the stand-in behaves.
struct AdStandInOptions {
    double loadDelaySeconds = 1.0;    ///< frame time from Load to Loaded (or FailedToLoad)
    double videoSeconds = 5.0;        ///< a rewarded video's length
    bool failLoads = false;           ///< every load fails ("No fill"), as offline
    float bannerHeight = 140;         ///< pixels
    std::string rewardName = "coins"; ///< the message of Rewarded events
    float pixelsPerDp = 1;            ///< the screen's density (the close button fits a finger)
};

/// IAdNetwork on the caller's clock, drawing its own placeholders.
class AdStandIn : public IAdNetwork {
public:
    /// A stand-in with the given behaviour.
    explicit AdStandIn(AdStandInOptions options = {});

    void Initialize(const std::string& applicationId) override;
    void SetListener(Listener listener) override { listener_ = std::move(listener); }
    void Load(AdKind kind, const std::string& unitId,
              BannerPosition position = BannerPosition::Bottom,
              const AdRequest& request = {}) override;
    bool IsLoaded(AdKind kind) const override;
    bool Show(AdKind kind) override;
    void HideBanner() override;
    void DestroyBanner() override;
    bool HasBanner() const override { return banner_.state != Slot::State::Empty; }
    bool IsShowingFullScreen() const override { return showing_.active; }

    /// Advances loads and the video by dt seconds, then hands out the queued events.
    void Update(double dt);
    /// Seconds until Update next has something to do: an event to hand out, a load to
    /// finish, the video's count-down to change (a large number when nothing waits).
    double NextDueIn() const;

    /// Draws the banner strip (when loaded and visible) and the full-screen placeholder.
    void Draw(IRenderer& renderer);
    /// Takes input meant for the placeholders: everything while a full-screen ad is up, presses
    /// on the visible banner. True when taken (the game must not see it).
    bool HandleInput(const InputEvent& event);
    /// True when the next Draw would differ from the last.
    bool NeedsRedraw() const { return dirty_; }

    /// Closes the full-screen ad as its close button does.
    void CloseFullScreen();
    /// True while the banner is on screen.
    bool IsBannerVisible() const { return banner_.state == Slot::State::Loaded && bannerVisible_; }
    /// How many banners were made so far (each Load of a banner makes a new one).
    int BannersMade() const { return bannersMade_; }
    /// The request of the last Load of a kind (empty before any).
    const AdRequest& LastRequest(AdKind kind) const { return SlotOf(kind).request; }
    /// The unit id of the last Load of a kind ("" before any).
    const std::string& LastUnit(AdKind kind) const { return SlotOf(kind).unitId; }

    /// Where the banner strip lies on a screen of that size.
    RectF BannerRect(float screenWidth, float screenHeight) const;
    /// Where the full-screen placeholder's close button lies on a screen of that size and
    /// density.
    static RectF CloseButtonRect(float screenWidth, float screenHeight, float pixelsPerDp = 1);

private:
    struct Slot {
        enum class State { Empty, Loading, Loaded } state = State::Empty;
        double remaining = 0;
        std::string unitId;
        AdRequest request;
    };
    struct Showing {
        bool active = false;
        AdKind kind = AdKind::Interstitial;
        double watched = 0;
        bool rewarded = false;
    };

    Slot& SlotOf(AdKind kind);
    const Slot& SlotOf(AdKind kind) const;
    void Queue(AdKind kind, AdEventType type, std::string message = "");
    int SecondsLeft() const;

    AdStandInOptions options_;
    Listener listener_;
    Slot banner_, interstitial_, video_;
    BannerPosition bannerPosition_ = BannerPosition::Bottom;
    bool bannerVisible_ = true;
    int bannersMade_ = 0;
    Showing showing_;
    std::deque<AdEvent> events_;
    bool dirty_ = true;
    float screenWidth_ = 0, screenHeight_ = 0;
    bool pressOnClose_ = false;
};

} // namespace platform
