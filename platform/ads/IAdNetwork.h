#pragma once
// What the game's advert hooks ask of an ad network: a banner strip, full-screen
// interstitials and rewarded videos, each loaded by ad unit id and shown when
// loaded, with events for every step. Events arrive on the main thread, from
// the network's per-frame update, never inside the call that caused them.

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

/// The three kinds of advert.
enum class AdKind { Banner, Interstitial, RewardedVideo };

/// What happened to an advert.
enum class AdEventType { Loaded, FailedToLoad, Opened, Closed, Rewarded, LeftApplication };

/// One advert event; message holds the failure reason or the reward's name.
struct AdEvent {
    AdKind kind = AdKind::Banner;
    AdEventType type = AdEventType::Loaded;
    std::string message;
    bool operator==(const AdEvent&) const = default;
};

/// Where the banner strip sits.
enum class BannerPosition { Top, Bottom };

/// What an ad request tells the network besides the unit: nothing about the player unless
/// the player agreed to personalised adverts.
struct AdRequest {
    std::vector<std::string> testDevices; ///< devices that get test adverts only
    std::vector<std::string> keywords;    ///< what the app is about ("game")
    std::vector<std::pair<std::string, std::string>> extras; ///< look hints ("color_bg")
    bool personalised = false; ///< the player agreed to adverts chosen by their data
    bool operator==(const AdRequest&) const = default;
};

/// An ad network client.
class IAdNetwork {
public:
    using Listener = std::function<void(const AdEvent&)>;

    virtual ~IAdNetwork() = default;
    /// Starts the network with the application's id (a setting).
    virtual void Initialize(const std::string& applicationId) = 0;
    /// Receives every event from now on (one listener; empty: none).
    virtual void SetListener(Listener listener) = 0;
    /// Starts loading an ad of a kind. A banner replaces the one banner there is (made visible
    /// once loaded); an interstitial or video replaces one not yet shown.
    virtual void Load(AdKind kind, const std::string& unitId,
                      BannerPosition position = BannerPosition::Bottom,
                      const AdRequest& request = {}) = 0;
    /// True when an ad of the kind has loaded and not been shown yet (banner: has loaded).
    virtual bool IsLoaded(AdKind kind) const = 0;
    /// Shows a loaded interstitial or video full-screen, using it up; false (nothing shown) when
    /// none is loaded or a full-screen ad is already up. For the banner: makes it visible.
    virtual bool Show(AdKind kind) = 0;
    /// Hides the banner without destroying it.
    virtual void HideBanner() = 0;
    /// Removes the banner altogether.
    virtual void DestroyBanner() = 0;
    /// True while a banner exists (loading or loaded).
    virtual bool HasBanner() const = 0;
    /// True while an interstitial or video covers the screen.
    virtual bool IsShowingFullScreen() const = 0;
};

} // namespace platform
