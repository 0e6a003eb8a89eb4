/*
 * Turns the settings asset into named lists of points and keeps one shared set of them for the
 * dance code. Load reads and parses the text, then stores the result, which Instance hands out
 * until it is replaced. Parsing is driven by the fixed name list and not by the asset's own keys,
 * so a name in the list is looked up even if the asset lacks it.
 */
#include "table/dance/AnimationSettings.h"

#include "platform/AssetStore.h"

#include "storage/SettingsAssetReader.h"

#include <memory>

namespace table {

namespace {
// Holds the shared set; the pointer stays null until SetInstance runs, which is how HasInstance
// and Instance tell whether shapes are loaded.
std::unique_ptr<AnimationSettings>& Slot() {
    static std::unique_ptr<AnimationSettings> instance;
    return instance;
}
} // namespace

const std::vector<std::string>& TrackNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n = {"TriangleUp",  "TriangleDown", "LeftArrow", "RightArrow",
                                      "CenterCircl", "Perimetre",    "Star",      "Perimetre2",
                                      "Perimetre3",  "Perimetre4"};
        // Numbers start at 1: a base of "Atom" with a count of 4 adds Atom1 to Atom4. The names
        // must match the asset's keys and the choreography rows letter for letter, odd spellings
        // included.
        auto series = [&n](const std::string& base, int count) {
            for (int i = 1; i <= count; ++i)
                n.push_back(base + std::to_string(i));
        };
        series("PerTraingles", 4);
        series("ScheduleTraingles", 4);
        for (const char* s : {"ScheduleUp", "ScheduleDown", "OECDCircl", "OECDArrow1", "OECDArrow2",
                              "VerLine", "HorLine", "MountUp", "MountDown", "Fountain"})
            n.push_back(s);
        series("MalteseCross", 4);
        series("BigMalCross", 4);
        for (const char* s : {"CirclVerHor1", "CirclVer2", "CirclHor3", "LiliyaLeft1",
                              "LiliyaRight2", "LiliyaCentr3", "LiliyaHor4"})
            n.push_back(s);
        series("CirclLines", 9);
        series("Atom", 4);
        series("Triquctrum", 4);
        n.push_back("Circulation");
        series("FourSquare", 4);
        series("QuadroStar", 3);
        for (const char* s : {"Labirint1", "Labirint2", "Magendovid1", "Magendovid2", "Hurt1",
                              "Hurt2", "Peak1", "Peak2"})
            n.push_back(s);
        series("Cross", 4);
        n.push_back("ThreeCross");
        return n;
    }();
    return names;
}

AnimationSettings AnimationSettings::Parse(const std::string& text) {
    // Every point lies in the unit square the tracks are drawn in.
    const storage::SettingsAssetReader asset("AnimationSettings");
    const storage::Json j = asset.Parse(text);
    AnimationSettings s;
    for (const std::string& name : TrackNames()) {
        s.tracks_[name] = asset.Each(
            asset.Member(j, name), name, [&asset](const storage::Json& p, const std::string& key) {
                if (!p.is_array() || p.size() != 2)
                    asset.Fail(key, "is not a point [x, y]");
                return platform::Vec2{asset.Number(p[0], key + "[0]", 0.0f, 1.0f),
                                      asset.Number(p[1], key + "[1]", 0.0f, 1.0f)};
            });
    }
    return s;
}

const AnimationSettings& AnimationSettings::Load(const platform::AssetStore& assets) {
    // Parse finishes before the slot is touched, so a text that fails to parse leaves the earlier
    // shapes in place.
    SetInstance(Parse(assets.ReadText(AssetName)));
    return *Slot();
}

const AnimationSettings& AnimationSettings::Instance() {
    if (!Slot())
        throw platform::AssetNotFound(AssetName);
    return *Slot();
}

bool AnimationSettings::HasInstance() {
    return Slot() != nullptr;
}

void AnimationSettings::SetInstance(AnimationSettings settings) {
    // The old object is destroyed here, so references taken earlier from Instance, Load or Get
    // must not be used afterwards.
    Slot() = std::make_unique<AnimationSettings>(std::move(settings));
}

const Track& AnimationSettings::Get(const std::string& name) const {
    // Static, because the method returns a reference that has to outlive the call.
    static const Track empty;
    auto it = tracks_.find(name);
    return it == tracks_.end() ? empty : it->second;
}

} // namespace table
