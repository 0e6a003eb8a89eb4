#pragma once
// The advert requests the result windows make.

namespace game {

/// The advertising hooks as the result windows use them.
class IAdverts {
public:
    virtual ~IAdverts() = default;
    /// An interstitial asked of the ad network client directly.
    virtual void ShowInterstitialDirect() = 0;
    /// An interstitial asked through the advert manager.
    virtual void ShowInterstitial() = 0;
    /// True while a full-screen advert covers the table: the clock stops, deals wait.
    virtual bool IsShowingFullScreen() const { return false; }
};

} // namespace game
