/*
 * Reads the picture settings from JSON text, checks them and keeps one shared copy for the table's
 * views. Load passes the asset's text through Parse and stores the result with SetInstance, after
 * which Instance hands it out. The helpers carry a key path down through nested records, so that a
 * failure names the entry at fault. Lookups by index fall back to a first or an empty entry when
 * the index is out of range.
 */
#include "table/ImageSettings.h"

#include "platform/AssetStore.h"
#include "platform/Log.h"

#include "storage/SettingsAssetReader.h"

#include <algorithm>
#include <fmt/format.h>

namespace table {

std::unique_ptr<ImageSettings> ImageSettings::instance_;

namespace {

using storage::Json;

const storage::SettingsAssetReader kAsset("ImageSettings");

// Court pictures are listed by 0-based rank: the jack (10), the queen (11), the king (12).
constexpr int kJackIndex = 10;
constexpr int kKingIndex = 12;
// A style's court pictures: one a rank and suit, or one a rank for every suit.
constexpr std::size_t kCourts = 3;
constexpr std::size_t kCourtsBySuit = 12;
// An inset of the middle suit picture, in card units: beyond this it lies off any card.
constexpr float kLargestInset = 1000.0f;

// The key path joins the enclosing record and the name with a dot; at the top level, where it is
// empty, the name stands alone.
std::vector<std::string> Strings(const Json& j, const char* name, const std::string& where) {
    return kAsset.Each(kAsset.Member(j, name, where), where.empty() ? name : where + "." + name,
                       [](const Json& entry, const std::string& key) {
                           return kAsset.Text(entry, key);
                       });
}

// Needs at least N entries and drops the rest: a list of 15 read as Fixed<13> keeps the first 13,
// while one of 12 fails.
template <std::size_t N>
std::array<std::string, N> Fixed(const Json& j, const char* name, const std::string& where) {
    const std::vector<std::string> list = Strings(j, name, where);
    if (list.size() < N)
        kAsset.Fail(where + "." + name, fmt::format("has {} entries, fewer than {}", list.size(), N));
    std::array<std::string, N> out;
    for (std::size_t i = 0; i < N; ++i)
        out[i] = list[i];
    return out;
}

// A colour channel by channel, 0..255 each; a channel left out is full.
platform::Color ColorOf(const Json& j, const std::string& key) {
    if (!j.is_object())
        kAsset.Fail(key, "is not a colour record");
    const auto channel = [&](const char* name) {
        const auto it = j.find(name);
        return static_cast<std::uint8_t>(it == j.end() ? 255
                                                       : kAsset.Integer(*it, key + "." + name, 0, 255));
    };
    return {channel("r"), channel("g"), channel("b"), channel("a")};
}

// Accepts only 10 to 12, so a numeral card cannot be listed as having a court icon.
std::vector<int> Ranks(const Json& list, const std::string& key) {
    return kAsset.Each(list, key, [](const Json& entry, const std::string& entryKey) {
        return static_cast<int>(kAsset.Integer(entry, entryKey, kJackIndex, kKingIndex));
    });
}

// A coordinate left out counts as 0, so an empty record means no inset.
platform::Vec2 InsetOf(const Json& j, const std::string& key) {
    if (!j.is_object())
        kAsset.Fail(key, "is not an inset record");
    const auto coordinate = [&](const char* name) {
        const auto it = j.find(name);
        return it == j.end() ? 0.0f
                             : kAsset.Number(*it, key + "." + name, -kLargestInset, kLargestInset);
    };
    return {coordinate("x"), coordinate("y")};
}

// Only absence gives the empty string; a value that is present still goes through the reader's
// text check.
std::string OptionalString(const Json& j, const char* name) {
    const auto it = j.find(name);
    return it == j.end() ? std::string() : kAsset.Text(*it, name);
}

std::vector<std::string> OptionalStrings(const Json& j, const char* name) {
    return j.contains(name) ? Strings(j, name, "") : std::vector<std::string>{};
}

// The numbers, both suit lists and the offsets must be present; each other field keeps the default
// of CardFaceGroup when left out.
CardFaceGroup GroupOf(const Json& g, const std::string& key) {
    CardFaceGroup group;
    if (!g.is_object())
        kAsset.Fail(key, "is not a face style record");
    if (g.contains("nameGroup"))
        group.nameGroup = kAsset.Text(g.at("nameGroup"), key + ".nameGroup");
    group.numbers = Fixed<13>(g, "numbers", key);
    group.suitLarge = Fixed<4>(g, "suitLarge", key);
    group.suitSmall = Fixed<4>(g, "suitSmall", key);
    const std::string offsetsKey = key + ".offsetSuitLarge";
    const Json& offsets = kAsset.List(kAsset.Member(g, "offsetSuitLarge", key), offsetsKey);
    // Unlike the fixed lists, this one may be short: with two offsets the last two suits keep
    // their default, and entries past the fourth are ignored.
    for (std::size_t i = 0; i < 4 && i < offsets.size(); ++i)
        group.offsetSuitLarge[i] =
            InsetOf(offsets[i], storage::SettingsAssetReader::Entry(offsetsKey, i));
    if (g.contains("colorRed"))
        group.colorRed = ColorOf(g.at("colorRed"), key + ".colorRed");
    if (g.contains("colorBlack"))
        group.colorBlack = ColorOf(g.at("colorBlack"), key + ".colorBlack");
    if (g.contains("cardsRankHasIcon"))
        group.cardsRankHasIcon = Ranks(g.at("cardsRankHasIcon"), key + ".cardsRankHasIcon");
    return group;
}

} // namespace

// The court is 0 to 2 here, not the 10 to 12 used for ranks, and both arguments are clamped. With
// twelve pictures, court 1 and suit 2 give 1 * 4 + 2 = 6; with three, the suit is ignored and the
// index is 1.
const std::string& CardJQK::Picture(int court, int suit) const {
    static const std::string kNone;
    const std::size_t c = static_cast<std::size_t>(std::clamp(court, 0, 2));
    const std::size_t index =
        cardsObject.size() == kCourtsBySuit ? c * 4 + static_cast<std::size_t>(std::clamp(suit, 0, 3)) : c;
    // The list is a plain member that can be filled without Parse, so the index is still checked;
    // the static empty string keeps the returned reference valid.
    return index < cardsObject.size() ? cardsObject[index] : kNone;
}

// Builds a separate object and leaves the shared instance alone, so text can be parsed without
// changing what the views use.
ImageSettings ImageSettings::Parse(const std::string& jsonText) {
    const Json j = kAsset.Parse(jsonText);
    ImageSettings s;
    const Json& groups = kAsset.List(kAsset.Member(j, "cardFaceGroups"), "cardFaceGroups");
    for (std::size_t i = 0; i < groups.size(); ++i)
        s.cardFaceGroups.push_back(
            GroupOf(groups[i], storage::SettingsAssetReader::Entry("cardFaceGroups", i)));
    // Group falls back to the first style, which therefore has to exist.
    if (s.cardFaceGroups.empty())
        kAsset.Fail("cardFaceGroups", "holds no face style");
    s.background = Strings(j, "background", "");
    s.backgroundPortrait = Strings(j, "backgroundPortrait", "");
    s.cardbackHiResolurion = Strings(j, "cardbackHiResolurion", "");
    s.cardFacesIcon = OptionalStrings(j, "cardFacesIcon");
    s.medal = OptionalStrings(j, "medal");
    if (j.contains("cardJQKs")) {
        const Json& courts = kAsset.List(j.at("cardJQKs"), "cardJQKs");
        for (std::size_t i = 0; i < courts.size(); ++i) {
            const std::string key = storage::SettingsAssetReader::Entry("cardJQKs", i);
            const Json& c = courts[i];
            CardJQK court{"", Strings(c, "cardsObject", key)};
            // Only these two sizes fit the index sum in Picture: its highest index is 2 * 4 + 3 =
            // 11 for twelve entries and 2 for three.
            if (court.cardsObject.size() != kCourtsBySuit && court.cardsObject.size() != kCourts)
                kAsset.Fail(key + ".cardsObject",
                            fmt::format("has {} entries, not {} (one a rank and suit) or {} "
                                        "(one a rank)",
                                        court.cardsObject.size(), kCourtsBySuit, kCourts));
            if (c.contains("name"))
                court.name = kAsset.Text(c.at("name"), key + ".name");
            s.cardJQKs.push_back(std::move(court));
        }
    }
    s.cardFaceBlank = OptionalString(j, "cardFaceBlank");
    s.pileBase = OptionalString(j, "pileBase");
    s.foundationBase = OptionalStrings(j, "foundationBase");
    s.stockRefresh = OptionalString(j, "stockRefresh");
    s.stockLock = OptionalString(j, "stockLock");
    s.suitTextures = OptionalStrings(j, "suitTextures");
    return s;
}

const ImageSettings& ImageSettings::Load(const platform::AssetStore& assets) {
    const std::filesystem::path file = assets.PathOf(AssetName, {".json"});
    // Parse finishes before SetInstance is entered, so an exception from it leaves the earlier
    // settings in place.
    SetInstance(Parse(assets.ReadText(AssetName)));
    platform::LogInfo("table", "picture settings read from {}", file.filename().string());
    return *instance_;
}

// Throws until settings have been stored; code that can do without pictures asks HasInstance
// first.
const ImageSettings& ImageSettings::Instance() {
    if (!instance_)
        throw platform::AssetNotFound(AssetName);
    return *instance_;
}

bool ImageSettings::HasInstance() {
    return instance_ != nullptr;
}

// Replaces and destroys the earlier object, so references taken from Instance, Group or Pick on
// the old settings must not be used afterwards.
void ImageSettings::SetInstance(ImageSettings settings) {
    instance_ = std::make_unique<ImageSettings>(std::move(settings));
}

// An index outside the list, such as -1, or 5 with two styles, gives the first style; the list
// must not be empty.
const CardFaceGroup& ImageSettings::Group(int index) const {
    if (index < 0 || index >= static_cast<int>(cardFaceGroups.size()))
        return cardFaceGroups.front();
    return cardFaceGroups[static_cast<std::size_t>(index)];
}

// Falls back like Group but also accepts an empty list, giving an empty string. The result
// otherwise refers into the list, which must outlive it.
const std::string& ImageSettings::Pick(const std::vector<std::string>& list, int index) {
    static const std::string none;
    if (list.empty())
        return none;
    if (index < 0 || index >= static_cast<int>(list.size()))
        return list.front();
    return list[static_cast<std::size_t>(index)];
}

} // namespace table
