#pragma once
// The advert requests of the game, as the stage manager, the HUD and the result
// windows make them. Full-screen adverts wait for a quiet table: none opens
// while a card is dragged, a deal is dealt or the celebration runs. A rewarded
// video is never forced on the player: it is offered, and a watched one spares
// the player the next few interstitials, as its offer says.

#include "game/IAdverts.h"

#include <functional>
#include <string>

namespace game {
class IPopUpManager;
}

namespace services {

class AdvertHooks;

/// The game's advert requests over the hooks.
class AdsManager : public game::IAdverts {
public:
    /// The heading of the offer of a video.
    static constexpr const char* kOfferHead = "WATCH A VIDEO?";
    /// The offer's button that plays the video.
    static constexpr const char* kWatch = "Watch";
    /// The offer's button that declines it.
    static constexpr const char* kNoThanks = "No Thanks";

    /// Requests over hooks (which must outlive this); a watched video spares as many
    /// interstitials as the hooks' settings say.
    explicit AdsManager(AdvertHooks& hooks);

    std::function<bool()> busy;            ///< a drag, a deal or the celebration is under way
    game::IPopUpManager* dialogs = nullptr; ///< where the offer of a video opens (none: no offer)

    /// The client's own interstitial call (the result window asks for both): as ShowInterstitial.
    void ShowInterstitialDirect() override;
    /// An interstitial between games: skipped while the player has adverts spared, or while
    /// the table is busy (logged); else the hooks show a loaded one.
    void ShowInterstitial() override;
    /// True while a full-screen advert covers the table.
    bool IsShowingFullScreen() const override;

    /// Offers a rewarded video when one has loaded; the offer opens at a later Update, once the
    /// table is quiet.
    void ShowRewardVideo();
    /// Opens a waiting offer when the table is quiet; call once a frame.
    void Update();

    /// Interstitials still spared by watched videos.
    int AdFreeLeft() const { return adFreeLeft_; }
    /// An offer waits to be opened.
    bool OfferWaiting() const { return offerWaiting_; }
    /// The text of the offer.
    std::string OfferText() const;

private:
    bool Busy() const;
    void OpenOffer();

    AdvertHooks& hooks_;
    int adFree_;
    int adFreeLeft_ = 0;
    bool offerWaiting_ = false;
};

} // namespace services
