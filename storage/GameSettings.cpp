/*
 * Loads the packaged settings into a GameSettings object and keeps the static pointer through
 * which other code reaches the current one. Loading is strict about required members: the first
 * one that is missing, of the wrong type or out of range raises, while an unknown member only
 * gives a warning. Both constructors register the new object, and the destructor clears the
 * pointer only if it still refers to the object going away.
 */
#include "storage/GameSettings.h"

#include "platform/AssetStore.h"
#include "platform/Log.h"
#include "storage/JsonRead.h"
#include "storage/SettingsAssetReader.h"
#include "storage/StoredDataError.h"

#include <limits>
#include <stdexcept>

namespace storage {
namespace {

// The celebrations there are; the rotation shows some or all of them.
constexpr std::int32_t kDanceCount = 31;

// Reads one required member of the packaged asset; the asset ships with the game,
// so an unusable member is a packaging fault that must show at once.
template <typename T> void Require(const Json& asset, const char* name, T& out) {
    if (!JsonReadMember(asset, name, out))
        throw StoredDataError(std::string("GameSettings asset: member \"") + name +
                              "\" is missing or of the wrong type");
}

// A required integer member of the packaged asset, from min to max.
std::int32_t RequireInteger(const Json& asset, const char* name, std::int32_t min,
                            std::int32_t max = std::numeric_limits<std::int32_t>::max()) {
    const SettingsAssetReader reader("GameSettings");
    return reader.Integer(reader.Member(asset, name), name, min, max);
}

// The medal thresholds: at most three positive integers, ascending (Bronze, Silver, Gold).
std::vector<std::int32_t> RankLevels(const Json& asset) {
    constexpr const char* kName = "calendarRankLevelUp";
    const SettingsAssetReader reader("GameSettings");
    const Json& list = reader.List(reader.Member(asset, kName), kName);
    if (list.size() > 3)
        reader.Fail(kName, "has more than three medal thresholds");
    std::vector<std::int32_t> levels;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Each threshold must exceed the one before, so equal ones do not pass. For 5, 12, 20 the
        // lowest accepted values are 1, 6 and 13.
        const std::int32_t lowest = levels.empty() ? 1 : levels.back() + 1;
        levels.push_back(reader.Integer(list[i], SettingsAssetReader::Entry(kName, i), lowest,
                                        std::numeric_limits<std::int32_t>::max()));
    }
    return levels;
}

GameSettings::OrientationType OrientationFromName(const std::string& name) {
    // The match is exact, upper and lower case included: "portrait" raises.
    if (name == "Auto")
        return GameSettings::OrientationType::Auto;
    if (name == "Portrait")
        return GameSettings::OrientationType::Portrait;
    if (name == "LandSpace")
        return GameSettings::OrientationType::LandSpace;
    throw StoredDataError("GameSettings asset: orientationType \"" + name +
                          "\" is not Auto, Portrait or LandSpace");
}

} // namespace

GameSettings* GameSettings::instance_ = nullptr;

GameSettings::GameSettings() {
    Register();
}

GameSettings::GameSettings(const platform::AssetStore& assets) {
    // Loading comes before registering. If it raises, instance_ still holds its earlier value; the
    // destructor does not run for an object whose constructor failed, so it could not clear a
    // pointer set too early.
    LoadAsset(assets);
    Register();
}

GameSettings::~GameSettings() {
    // A newer object may have registered in the meantime, and destroying the older one must not
    // unregister it.
    if (instance_ == this)
        instance_ = nullptr;
}

GameSettings& GameSettings::Instance() {
    // Raises rather than dereferencing null; HasInstance lets a caller ask first.
    if (instance_ == nullptr)
        throw std::logic_error("GameSettings has not been created");
    return *instance_;
}

bool GameSettings::HasInstance() {
    return instance_ != nullptr;
}

void GameSettings::Register() {
    // The latest object wins. The pointer to an earlier one is not remembered, so once the newer
    // object is destroyed instance_ is null even if the earlier one still lives.
    instance_ = this;
}

void GameSettings::LoadAsset(const platform::AssetStore& assets) {
    // Members are written straight into this object as they are read, so a call that raises midway
    // leaves the earlier ones already changed.
    const Json asset = assets.ReadSettings(AssetName);
    if (!asset.is_object())
        throw StoredDataError("GameSettings asset: not a JSON object");
    std::string orientation;
    Require(asset, "orientationType", orientation);
    orientationType = OrientationFromName(orientation);
    Require(asset, "randomDeal", randomDeal);
    Require(asset, "isAutoCompleteSet", isAutoCompleteSet);
    visualCardFacesSet = RequireInteger(asset, "visualCardFacesSet", 0);
    calendarRankLevelUp = RankLevels(asset);
    danceTotalCounter = RequireInteger(asset, "danceTotalCounter", 1, kDanceCount);
    overflowRecordLimit = RequireInteger(asset, "overflowRecordLimit", 0);
    Require(asset, "textAssetOneCard", textAssetOneCard);
    Require(asset, "textAssetThreeCards", textAssetThreeCards);
    Require(asset, "url", url);
    // optional: only a server with a certificate of our own needs it
    urlCaFile.clear();
    // Absent, the path stays empty, even if an earlier load had set it. Present, it must have the
    // right type like a required member, or loading raises.
    if (asset.contains("urlCaFile"))
        Require(asset, "urlCaFile", urlCaFile);
    cellCurrentDay = RequireInteger(asset, "cellCurrentDay", 0);
    Require(asset, "calendarIsOneCardSet", calendarIsOneCardSet);
    Require(asset, "isSocial", isSocial);

    // A member read above must be listed here as well, or it is reported as ignored although it
    // was used. "_comment" is listed without being read, so a note in the asset gives no warning.
    static const char* const known[] = {"_comment",
                                        "orientationType",
                                        "randomDeal",
                                        "isAutoCompleteSet",
                                        "visualCardFacesSet",
                                        "calendarRankLevelUp",
                                        "danceTotalCounter",
                                        "overflowRecordLimit",
                                        "textAssetOneCard",
                                        "textAssetThreeCards",
                                        "url",
                                        "urlCaFile",
                                        "cellCurrentDay",
                                        "calendarIsOneCardSet",
                                        "isSocial"};
    for (const auto& member : asset.items()) {
        bool isKnown = false;
        for (const char* name : known)
            isKnown = isKnown || member.key() == name;
        if (!isKnown)
            platform::LogWarning("storage", "GameSettings asset: unknown member \"{}\" ignored",
                                 member.key());
    }
}

bool OrientationFromNumber(std::int32_t number, GameSettings::OrientationType& out) {
    // Unlike OrientationFromName, an unknown value does not raise: out keeps what it held and
    // false leaves the fallback to the caller. For example, 2 gives LandSpace, while 3 and -1
    // change nothing.
    switch (number) {
    case 0:
        out = GameSettings::OrientationType::Auto;
        return true;
    case 1:
        out = GameSettings::OrientationType::Portrait;
        return true;
    case 2:
        out = GameSettings::OrientationType::LandSpace;
        return true;
    default:
        return false;
    }
}

} // namespace storage
