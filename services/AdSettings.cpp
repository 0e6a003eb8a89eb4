#include "services/AdSettings.h"

#include "platform/AssetStore.h"

#include <stdexcept>

namespace services {
namespace {

using Json = nlohmann::ordered_json;

std::string Text(const Json& j, const char* member) {
    if (!j.contains(member) || !j.at(member).is_string())
        throw std::runtime_error(std::string("AdSettings: ") + member + " is missing or not text");
    return j.at(member).get<std::string>();
}

std::vector<std::string> Texts(const Json& j, const char* member) {
    std::vector<std::string> out;
    if (!j.contains(member))
        return out;
    if (!j.at(member).is_array())
        throw std::runtime_error(std::string("AdSettings: ") + member + " is not a list");
    for (const Json& item : j.at(member)) {
        if (!item.is_string())
            throw std::runtime_error(std::string("AdSettings: ") + member + " holds a non-text");
        out.push_back(item.get<std::string>());
    }
    return out;
}

} // namespace

AdSettings AdSettings::Load(const platform::AssetStore& assets) {
    const Json j = assets.ReadSettings(AssetName);
    if (!j.is_object())
        throw std::runtime_error("AdSettings: the record is not an object");
    AdSettings s;
    s.applicationId = Text(j, "applicationId");
    s.bannerUnit = Text(j, "bannerUnit");
    s.interstitialUnit = Text(j, "interstitialUnit");
    s.rewardedUnit = Text(j, "rewardedUnit");
    s.connectivityUrl = Text(j, "connectivityUrl");
    s.testDevices = Texts(j, "testDevices");
    s.keyword = Text(j, "keyword");
    if (j.contains("extras")) {
        if (!j.at("extras").is_object())
            throw std::runtime_error("AdSettings: extras is not an object");
        for (const auto& [key, value] : j.at("extras").items()) {
            if (!value.is_string())
                throw std::runtime_error("AdSettings: extras holds a non-text");
            s.extras.emplace_back(key, value.get<std::string>());
        }
    }
    s.videoOfferButtons = Texts(j, "videoOfferButtons");
    if (j.contains("adFreeInterstitials")) {
        if (!j.at("adFreeInterstitials").is_number_integer() ||
            j.at("adFreeInterstitials").get<int>() < 0)
            throw std::runtime_error("AdSettings: adFreeInterstitials is not a count");
        s.adFreeInterstitials = j.at("adFreeInterstitials").get<int>();
    }
    return s;
}

platform::AdRequest CreateAdRequest(const AdSettings& settings, bool personalised) {
    platform::AdRequest r;
    r.testDevices = settings.testDevices;
    if (!settings.keyword.empty())
        r.keywords.push_back(settings.keyword);
    r.extras = settings.extras;
    r.personalised = personalised;
    return r;
}

} // namespace services
