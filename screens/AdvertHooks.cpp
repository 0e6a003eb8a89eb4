/*
 * Turns the game's advert calls into load and show requests on a single ad network client. Start
 * has to come first: it initializes the network, installs the event listener and requests all
 * three kinds of advert. After that an interstitial is replaced by the call that shows it, while a
 * rewarded video is replaced by the listener.
 */
#include "screens/AdvertHooks.h"

#include "platform/Log.h"
#include "platform/ads/IAdNetwork.h"

namespace screens {

using platform::AdEvent;
using platform::AdEventType;
using platform::AdKind;

AdvertHooks::AdvertHooks(platform::IAdNetwork& network, AdUnits units)
    : network_(network), units_(std::move(units)) {}

AdvertHooks::~AdvertHooks() {
    // The network outlives the hooks, so the listener set by Start is taken out here.
    network_.SetListener({});
}

void AdvertHooks::Start(bool showBanner) {
    network_.Initialize(units_.applicationId);
    platform::IAdNetwork* network = &network_;
    const std::string video = units_.rewardedVideo;
    // Captures the network pointer and a copy of the unit id instead of this object. The reload
    // hangs on Closed, not Rewarded, so it does not depend on a reward being earned.
    network_.SetListener([network, video](const AdEvent& e) {
        if (e.kind == AdKind::RewardedVideo && e.type == AdEventType::Closed)
            network->Load(AdKind::RewardedVideo, video);
        else if (e.kind == AdKind::RewardedVideo && e.type == AdEventType::Rewarded)
            platform::LogInfo("ads", "Handle Reward Based Video Rewarded");
        else if (e.type == AdEventType::FailedToLoad)
            platform::LogInfo("ads", "HandleFailedToReceiveAd event received with message: {}",
                              e.message);
    });
    // A repeated Start keeps the existing banner and only applies its visibility.
    if (!network_.HasBanner())
        network_.Load(AdKind::Banner, units_.banner, platform::BannerPosition::Bottom);
    VisbileBanner(showBanner);
    network_.Load(AdKind::RewardedVideo, units_.rewardedVideo);
    network_.Load(AdKind::Interstitial, units_.interstitial);
}

void AdvertHooks::ShowInterstitialDirect() {
    ShowInterstitial();
}

void AdvertHooks::ShowInterstitial() {
    if (!network_.IsLoaded(AdKind::Interstitial)) {
        platform::LogInfo("ads", "Interstitial is not ready yet");
        return;
    }
    network_.Show(AdKind::Interstitial);
    network_.Load(AdKind::Interstitial, units_.interstitial);
}

void AdvertHooks::ShowRewardVideo() {
    if (network_.IsLoaded(AdKind::RewardedVideo))
        network_.Show(AdKind::RewardedVideo);
}

void AdvertHooks::RequestVideo() {
    network_.Load(AdKind::Interstitial, units_.interstitial);
    network_.Load(AdKind::RewardedVideo, units_.rewardedVideo);
}

void AdvertHooks::VisbileBanner(bool visible) {
    if (visible)
        network_.Show(AdKind::Banner);
    else
        network_.HideBanner();
}

} // namespace screens
