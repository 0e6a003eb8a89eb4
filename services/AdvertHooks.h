#pragma once
// The game's hold on the ad network: the one banner of the run at the bottom,
// an interstitial and a rewarded video kept loaded, each shown only when
// loaded and the next requested as soon as one is used up, and the check that
// the network can be reached at all (until it has answered, no banner shows).

#include "platform/ads/IAdNetwork.h"
#include "platform/net/HttpRequest.h"
#include "services/AdSettings.h"

#include <functional>
#include <string>

namespace platform {
class IHttpClient;
}

namespace services {

/// The ad objects of the run over an IAdNetwork (the platform's stand-in until a real one).
class AdvertHooks {
public:
    /// Hooks over network (which must outlive them) with the packaged settings; personalised
    /// tells whether the player agreed to personalised adverts (none: never). With http the
    /// banner waits for the connectivity check; without, the network counts as reachable.
    AdvertHooks(platform::IAdNetwork& network, AdSettings settings,
                std::function<bool()> personalised = {}, platform::IHttpClient* http = nullptr);
    ~AdvertHooks();
    AdvertHooks(const AdvertHooks&) = delete;
    AdvertHooks& operator=(const AdvertHooks&) = delete;

    /// Starts the network: the banner (made once per run) shown or hidden, a video and an
    /// interstitial loading.
    void Start(bool showBanner);
    /// Follows the connectivity check; call once a frame.
    void Update();

    /// A new banner at the bottom (the old one, if any, is replaced), then the check.
    void RequestBanner();
    /// A new interstitial loading.
    void RequestInterstitial();
    /// A new rewarded video loading.
    void RequestRewardBasedVideo();
    /// Loads a new interstitial and a new rewarded video (after an orientation change).
    void RequestVideo();

    /// The network client's own interstitial call: the same as ShowInterstitial.
    void ShowInterstitialDirect() { ShowInterstitial(); }
    /// Shows a loaded interstitial and loads the next; else logs "Interstitial is not ready yet".
    void ShowInterstitial();
    /// True when a rewarded video has loaded.
    bool CheckRewardBasedVideo() const;
    /// True when an interstitial has loaded.
    bool CheckInterstitial() const;
    /// Shows a loaded rewarded video; onRewarded runs once it has been watched to its end
    /// (closing it early earns nothing). False, and nothing shown, when none has loaded.
    bool ShowRewardBasedVideo(std::function<void()> onRewarded = {});
    /// Shows or hides the one banner.
    void VisbileBanner(bool visible);

    /// True while an interstitial or a video covers the screen.
    bool IsShowingFullScreen() const;
    /// The network answered the connectivity check (or no check is made): the banner may show.
    bool isSpaceUI() const { return spaceUI_; }
    /// Runs whenever isSpaceUI changes or a full-screen advert opens or closes.
    std::function<void()> onStateChanged;
    /// The packaged settings the hooks run on.
    const AdSettings& Settings() const { return settings_; }
    /// The last log line of the hooks (for a debug overlay).
    const std::string& OutputMessage() const { return outputMessage_; }

private:
    void Log(std::string text);
    void CheckConnectivity();
    void OnEvent(const platform::AdEvent& e);
    platform::AdRequest Request() const;

    platform::IAdNetwork& network_;
    AdSettings settings_;
    std::function<bool()> personalised_;
    platform::IHttpClient* http_;
    platform::HttpRequestRef check_;
    bool spaceUI_ = false;
    std::function<void()> onRewarded_;
    std::string outputMessage_;
};

} // namespace services
