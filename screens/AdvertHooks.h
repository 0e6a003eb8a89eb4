#pragma once
// The game's advert hooks over an ad network client: one banner per run at the
// bottom, an interstitial and a rewarded video kept loaded, each shown only when
// loaded, the next one requested as soon as one is used up.

#include "game/IAdverts.h"

#include <string>

namespace platform {
class IAdNetwork;
}

namespace screens {

/// The ad unit ids and application id the build asks the network for.
struct AdUnits {
    std::string applicationId = "solitaire-app";         ///< the network's application id
    std::string banner = "solitaire-banner";             ///< banner unit
    std::string interstitial = "solitaire-interstitial"; ///< interstitial unit
    std::string rewardedVideo = "solitaire-rewarded";    ///< rewarded-video unit
};

/// IAdverts served by an IAdNetwork (the platform's stand-in until a real network comes).
class AdvertHooks : public game::IAdverts {
public:
    /// Hooks over network (which must outlive them).
    explicit AdvertHooks(platform::IAdNetwork& network, AdUnits units = {});
    ~AdvertHooks() override;
    AdvertHooks(const AdvertHooks&) = delete;
    AdvertHooks& operator=(const AdvertHooks&) = delete;

    /// Starts the network: the banner (made once per run) shown or hidden, a video and an
    /// interstitial loading.
    void Start(bool showBanner);
    /// The network client's own interstitial call.
    void ShowInterstitialDirect() override;
    /// The advert manager's interstitial call: shows a loaded one and loads the next, else logs.
    void ShowInterstitial() override;
    /// Shows a loaded rewarded video; nothing when none has loaded.
    void ShowRewardVideo();
    /// Loads a new interstitial and a new rewarded video (after an orientation change).
    void RequestVideo();
    /// Shows or hides the one banner.
    void VisbileBanner(bool visible);

private:
    platform::IAdNetwork& network_;
    AdUnits units_;
};

} // namespace screens
