/*
 * Turns the packaged record into checked settings, and builds from such settings the request that
 * adverts carry. Loading parses first, then checks the required texts, then the count; the first
 * failure throws, so a caller never gets a half-checked record.
 */
#include "services/AdSettings.h"

#include "platform/AssetStore.h"

#include <stdexcept>

namespace services {

AdSettings AdSettings::Load(const platform::AssetStore& assets) {
    std::string error;
    std::optional<AdSettings> s =
        platform::FromJsonValue<AdSettings>(assets.ReadSettings(AssetName), &error);
    if (!s)
        throw std::runtime_error("AdSettings: unusable record: " + error);
    const std::pair<const char*, const std::string*> required[] = {
        {"applicationId", &s->applicationId},
        {"bannerUnit", &s->bannerUnit},
        {"interstitialUnit", &s->interstitialUnit},
        {"rewardedUnit", &s->rewardedUnit},
        {"connectivityUrl", &s->connectivityUrl}};
    // The order of the list decides which gap is reported: with bannerUnit and rewardedUnit both
    // empty, the error names bannerUnit alone.
    for (const auto& [member, value] : required)
        if (value->empty())
            throw std::runtime_error(std::string("AdSettings: ") + member + " is missing");
    if (s->adFreeInterstitials < 0)
        throw std::runtime_error("AdSettings: adFreeInterstitials is negative");
    return *s;
}

platform::AdRequest CreateAdRequest(const AdSettings& settings, bool personalised) {
    platform::AdRequest r;
    r.testDevices = settings.testDevices;
    if (!settings.keyword.empty())
        r.keywords.push_back(settings.keyword);
    r.extras.assign(settings.extras.begin(), settings.extras.end());
    r.personalised = personalised;
    return r;
}

} // namespace services
