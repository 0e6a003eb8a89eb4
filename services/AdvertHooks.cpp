/*
 * Drives a banner, an interstitial and a rewarded video through the ad network. Start sets up the
 * network and its listener, begins the connectivity check and makes the first requests; from then
 * on the network's events come in through OnEvent, while the check's answer is noticed only when
 * Update is called. spaceUI_ carries that answer to whoever decides about the banner, and
 * onRewarded_ holds the reward from the showing of a video until it is earned or the video closes.
 */
#include "services/AdvertHooks.h"

#include "platform/Log.h"
#include "platform/net/IHttpClient.h"

namespace services {

using platform::AdEvent;
using platform::AdEventType;
using platform::AdKind;

namespace {
constexpr const char* kLog = "ads";
} // namespace

AdvertHooks::AdvertHooks(platform::IAdNetwork& network, AdSettings settings,
                         std::function<bool()> personalised, platform::IHttpClient* http)
    : network_(network), settings_(std::move(settings)), personalised_(std::move(personalised)),
      http_(http) {}

AdvertHooks::~AdvertHooks() {
    // The listener captures this, and the network outlives the hooks, so it must be cleared here
    // or a later event would reach a destroyed object.
    network_.SetListener({});
}

void AdvertHooks::Log(std::string text) {
    platform::LogInfo(kLog, "{}", text);
    outputMessage_ = std::move(text);
}

platform::AdRequest AdvertHooks::Request() const {
    // An empty personalised_ counts as no agreement. The function is asked again for each request,
    // so a changed choice takes effect with the next load.
    return CreateAdRequest(settings_, personalised_ && personalised_());
}

void AdvertHooks::Start(bool showBanner) {
    network_.Initialize(settings_.applicationId);
    network_.SetListener([this](const AdEvent& e) { OnEvent(e); });
    // RequestBanner ends with the connectivity check itself, so the check is started once on
    // either path.
    if (!network_.HasBanner())
        RequestBanner();
    else
        CheckConnectivity();
    // before the network has answered the check, the banner stays hidden
    VisbileBanner(showBanner && spaceUI_);
    RequestRewardBasedVideo();
    RequestInterstitial();
}

void AdvertHooks::OnEvent(const AdEvent& e) {
    const bool fullScreen = e.kind != AdKind::Banner;
    if (e.kind == AdKind::RewardedVideo && e.type == AdEventType::Rewarded) {
        Log("Handle Reward Based Video Rewarded");
        // The callback is moved out and the field cleared before the call: a second Rewarded event
        // then finds nothing to pay, and a reward stored by the callback itself is not wiped.
        if (auto reward = std::move(onRewarded_)) {
            onRewarded_ = nullptr;
            reward();
        }
    } else if (e.type == AdEventType::FailedToLoad) {
        Log("HandleFailedToReceiveAd event received with message: " + e.message);
    }
    if (e.kind == AdKind::RewardedVideo && e.type == AdEventType::Closed) {
        onRewarded_ = nullptr; // closed before its end: nothing is earned
        RequestRewardBasedVideo();
    }
    if (fullScreen && (e.type == AdEventType::Opened || e.type == AdEventType::Closed) &&
        onStateChanged)
        onStateChanged();
}

void AdvertHooks::RequestBanner() {
    if (network_.HasBanner())
        network_.DestroyBanner();
    network_.Load(AdKind::Banner, settings_.bannerUnit, platform::BannerPosition::Bottom,
                  Request());
    CheckConnectivity();
}

void AdvertHooks::CheckConnectivity() {
    // The check answers later: only a finished, successful fetch lets the banner show.
    if (http_ && !settings_.connectivityUrl.empty()) {
        check_ = http_->Get(settings_.connectivityUrl);
    } else if (!spaceUI_) {
        spaceUI_ = true;
        if (onStateChanged)
            onStateChanged();
    }
}

void AdvertHooks::Update() {
    if (!check_ || !check_->IsDone())
        return;
    const bool reachable = check_->Succeeded();
    if (!reachable)
        Log("connectivity check failed: " + check_->Error() + "; no banner");
    // Dropped before onStateChanged runs, so that a new check started from that callback is kept.
    check_.reset();
    // Only a change is announced: a first check that fails leaves the flag false and stays quiet,
    // while one that succeeds turns it true and calls onStateChanged once.
    if (reachable != spaceUI_) {
        spaceUI_ = reachable;
        if (onStateChanged)
            onStateChanged();
    }
}

void AdvertHooks::RequestInterstitial() {
    network_.Load(AdKind::Interstitial, settings_.interstitialUnit,
                  platform::BannerPosition::Bottom, Request());
}

void AdvertHooks::RequestRewardBasedVideo() {
    // a video's request is a plain one: no keywords, no extras
    platform::AdRequest plain;
    plain.personalised = personalised_ && personalised_();
    network_.Load(AdKind::RewardedVideo, settings_.rewardedUnit,
                  platform::BannerPosition::Bottom, plain);
}

void AdvertHooks::RequestVideo() {
    RequestInterstitial();
    RequestRewardBasedVideo();
}

void AdvertHooks::ShowInterstitial() {
    if (!network_.IsLoaded(AdKind::Interstitial)) {
        Log("Interstitial is not ready yet");
        return;
    }
    if (network_.Show(AdKind::Interstitial))
        RequestInterstitial();
}

bool AdvertHooks::CheckRewardBasedVideo() const {
    return network_.IsLoaded(AdKind::RewardedVideo);
}

bool AdvertHooks::CheckInterstitial() const {
    return network_.IsLoaded(AdKind::Interstitial);
}

bool AdvertHooks::ShowRewardBasedVideo(std::function<void()> onRewarded) {
    if (!CheckRewardBasedVideo() || !network_.Show(AdKind::RewardedVideo))
        return false;
    onRewarded_ = std::move(onRewarded);
    return true;
}

void AdvertHooks::VisbileBanner(bool visible) {
    if (visible)
        network_.Show(AdKind::Banner);
    else
        network_.HideBanner();
}

bool AdvertHooks::IsShowingFullScreen() const {
    return network_.IsShowingFullScreen();
}

} // namespace services
