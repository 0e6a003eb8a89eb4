#pragma once
// The packaged advert settings: the network's application id, one ad unit id a
// kind, the address of the connectivity check, and what every request tells
// the network (test devices, a keyword, look hints). None of it is code.

#include "platform/ads/IAdNetwork.h"
#include "platform/json/JsonRecord.h"

#include <map>
#include <string>
#include <vector>

namespace platform {
class AssetStore;
}

namespace services {

/// The advert settings record.
struct AdSettings {
    /// The name of the packaged record.
    static constexpr const char* AssetName = "settings/AdSettings";

    /// The record as packaged; raises "Asset can't found" when it is missing and
    /// std::runtime_error with the reason when a member has the wrong type, an id or the
    /// check's address is missing, or the spared count is negative.
    static AdSettings Load(const platform::AssetStore& assets);

    std::string applicationId;      ///< the network's id of this application
    std::string bannerUnit;         ///< banner ad unit
    std::string interstitialUnit;   ///< interstitial ad unit
    std::string rewardedUnit;       ///< rewarded-video ad unit
    std::string connectivityUrl;    ///< a public address fetched to see the network is there
    std::vector<std::string> testDevices;                    ///< devices that get test adverts
    std::string keyword;                                     ///< what the app is about
    std::map<std::string, std::string> extras;               ///< look hints
    std::vector<std::string> videoOfferButtons; ///< result-window buttons that offer a video
    int adFreeInterstitials = 3; ///< interstitials a watched video spares the player
};

SOLITAIRE_JSON_RECORD(AdSettings, applicationId, bannerUnit, interstitialUnit, rewardedUnit,
                      connectivityUrl, testDevices, keyword, extras, videoOfferButtons,
                      adFreeInterstitials)

/// The request every banner and interstitial carries: the settings' test devices, keyword
/// and extras, and personalised only when the player agreed. No age, gender or birthday.
platform::AdRequest CreateAdRequest(const AdSettings& settings, bool personalised);

} // namespace services
