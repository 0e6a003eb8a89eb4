#include "services/AdsManager.h"

#include "game/IPopUpManager.h"
#include "platform/Log.h"
#include "services/AdvertHooks.h"

#include <fmt/format.h>

namespace services {

namespace {
constexpr const char* kLog = "ads";
} // namespace

AdsManager::AdsManager(AdvertHooks& hooks)
    : hooks_(hooks), adFree_(hooks.Settings().adFreeInterstitials) {}

bool AdsManager::Busy() const {
    return hooks_.IsShowingFullScreen() || (busy && busy());
}

bool AdsManager::IsShowingFullScreen() const {
    return hooks_.IsShowingFullScreen();
}

void AdsManager::ShowInterstitialDirect() {
    ShowInterstitial();
}

void AdsManager::ShowInterstitial() {
    // a spared advert is one that would have shown: a request with none loaded spares nothing
    if (adFreeLeft_ > 0 && hooks_.CheckInterstitial()) {
        --adFreeLeft_;
        platform::LogInfo(kLog, "interstitial spared by a watched video ({} left)", adFreeLeft_);
        return;
    }
    if (Busy()) {
        platform::LogInfo(kLog, "interstitial skipped: the table is busy");
        return;
    }
    hooks_.ShowInterstitial();
}

std::string AdsManager::OfferText() const {
    return fmt::format("Watch a short video and the next {} adverts between games are skipped.",
                       adFree_);
}

void AdsManager::ShowRewardVideo() {
    // nothing to offer before a video has loaded, as with nothing to show
    if (!dialogs || !hooks_.CheckRewardBasedVideo())
        return;
    // Opened by the next frame's Update, once the press that asked has done its own work: a
    // result button closes its window and deals, and the offer must not be the window it closes.
    offerWaiting_ = true;
}

void AdsManager::Update() {
    if (offerWaiting_ && !Busy())
        OpenOffer();
}

void AdsManager::OpenOffer() {
    offerWaiting_ = false;
    game::IPopUpManager* windows = dialogs;
    std::vector<UserWindow::ResultButtonData> buttons;
    buttons.emplace_back(kNoThanks, 2, [windows] { windows->Close(); });
    buttons.emplace_back(kWatch, 1, [this, windows] {
        windows->Close();
        if (Busy()) // something began meanwhile; the video waits for another offer
            return;
        hooks_.ShowRewardBasedVideo([this] {
            adFreeLeft_ += adFree_;
            platform::LogInfo(kLog, "video watched: {} interstitials spared", adFreeLeft_);
        });
    });
    windows->ShowDialog(kOfferHead, OfferText(), buttons);
}

} // namespace services
