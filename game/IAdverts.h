#pragma once
// The advert requests and the score-board start-up the result windows make.

#include <string>

namespace game {

/// The advertising hooks as the result windows use them.
class IAdverts {
public:
    virtual ~IAdverts() = default;
    /// An interstitial asked of the ad network client directly.
    virtual void ShowInterstitialDirect() = 0;
    /// An interstitial asked through the advert manager.
    virtual void ShowInterstitial() = 0;
};

/// The score-board client as the daily result uses it.
class IScoreBoard {
public:
    virtual ~IScoreBoard() = default;
    /// Prepares the client for this device.
    virtual void Init(const std::string& deviceUniqueIdentifier) = 0;
};

} // namespace game
