#include "table/ImageSettings.h"

#include "platform/AssetStore.h"
#include "platform/Log.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace table {

std::unique_ptr<ImageSettings> ImageSettings::instance_;

namespace {

using Json = nlohmann::json;

const Json& Member(const Json& j, const char* name) {
    if (!j.is_object() || !j.contains(name))
        throw std::runtime_error(std::string("ImageSettings: missing member ") + name);
    return j.at(name);
}

std::vector<std::string> Strings(const Json& j, const char* name) {
    const Json& list = Member(j, name);
    if (!list.is_array())
        throw std::runtime_error(std::string("ImageSettings: ") + name + " is not a list");
    std::vector<std::string> out;
    for (const Json& e : list)
        out.push_back(e.get<std::string>());
    return out;
}

template <std::size_t N> std::array<std::string, N> Fixed(const Json& j, const char* name) {
    const std::vector<std::string> list = Strings(j, name);
    if (list.size() < N)
        throw std::runtime_error(std::string("ImageSettings: ") + name + " is too short");
    std::array<std::string, N> out;
    for (std::size_t i = 0; i < N; ++i)
        out[i] = list[i];
    return out;
}

platform::Color ColorOf(const Json& j) {
    return {
        static_cast<std::uint8_t>(j.value("r", 255)), static_cast<std::uint8_t>(j.value("g", 255)),
        static_cast<std::uint8_t>(j.value("b", 255)), static_cast<std::uint8_t>(j.value("a", 255))};
}

std::string OptionalString(const Json& j, const char* name) {
    return j.contains(name) && j.at(name).is_string() ? j.at(name).get<std::string>() : "";
}

std::vector<std::string> OptionalStrings(const Json& j, const char* name) {
    return j.contains(name) ? Strings(j, name) : std::vector<std::string>{};
}

} // namespace

ImageSettings ImageSettings::Parse(const std::string& jsonText) {
    Json j;
    try {
        j = Json::parse(jsonText);
    } catch (const Json::parse_error& e) {
        throw std::runtime_error(std::string("ImageSettings: not JSON: ") + e.what());
    }
    ImageSettings s;
    try {
        for (const Json& g : Member(j, "cardFaceGroups")) {
            CardFaceGroup group;
            group.nameGroup = g.value("nameGroup", "");
            group.numbers = Fixed<13>(g, "numbers");
            group.suitLarge = Fixed<4>(g, "suitLarge");
            group.suitSmall = Fixed<4>(g, "suitSmall");
            const Json& offsets = Member(g, "offsetSuitLarge");
            for (std::size_t i = 0; i < 4 && i < offsets.size(); ++i)
                group.offsetSuitLarge[i] = {offsets[i].value("x", 0.0f),
                                            offsets[i].value("y", 0.0f)};
            if (g.contains("colorRed"))
                group.colorRed = ColorOf(g.at("colorRed"));
            if (g.contains("colorBlack"))
                group.colorBlack = ColorOf(g.at("colorBlack"));
            if (g.contains("cardsRankHasIcon"))
                group.cardsRankHasIcon = g.at("cardsRankHasIcon").get<std::vector<int>>();
            s.cardFaceGroups.push_back(std::move(group));
        }
        if (s.cardFaceGroups.empty())
            throw std::runtime_error("ImageSettings: no face style");
        s.background = Strings(j, "background");
        s.backgroundPortrait = Strings(j, "backgroundPortrait");
        s.cardbackHiResolurion = Strings(j, "cardbackHiResolurion");
        s.cardFacesIcon = OptionalStrings(j, "cardFacesIcon");
        s.medal = OptionalStrings(j, "medal");
        if (j.contains("cardJQKs"))
            for (const Json& c : j.at("cardJQKs"))
                s.cardJQKs.push_back({c.value("name", ""), Fixed<3>(c, "cardsObject")});
        s.cardFaceBlank = OptionalString(j, "cardFaceBlank");
        s.pileBase = OptionalString(j, "pileBase");
        s.foundationBase = OptionalStrings(j, "foundationBase");
        s.stockRefresh = OptionalString(j, "stockRefresh");
        s.stockLock = OptionalString(j, "stockLock");
        s.suitTextures = OptionalStrings(j, "suitTextures");
    } catch (const Json::exception& e) {
        throw std::runtime_error(std::string("ImageSettings: unusable member: ") + e.what());
    }
    return s;
}

const ImageSettings& ImageSettings::Load(const platform::AssetStore& assets) {
    const std::filesystem::path file = assets.PathOf(AssetName, {".json"});
    SetInstance(Parse(assets.ReadText(AssetName)));
    platform::LogInfo("table", "picture settings read from {}", file.filename().string());
    return *instance_;
}

const ImageSettings& ImageSettings::Instance() {
    if (!instance_)
        throw platform::AssetNotFound();
    return *instance_;
}

bool ImageSettings::HasInstance() {
    return instance_ != nullptr;
}

void ImageSettings::SetInstance(ImageSettings settings) {
    instance_ = std::make_unique<ImageSettings>(std::move(settings));
}

const CardFaceGroup& ImageSettings::Group(int index) const {
    if (index < 0 || index >= static_cast<int>(cardFaceGroups.size()))
        return cardFaceGroups.front();
    return cardFaceGroups[static_cast<std::size_t>(index)];
}

const std::string& ImageSettings::Pick(const std::vector<std::string>& list, int index) {
    static const std::string none;
    if (list.empty())
        return none;
    if (index < 0 || index >= static_cast<int>(list.size()))
        return list.front();
    return list[static_cast<std::size_t>(index)];
}

} // namespace table
