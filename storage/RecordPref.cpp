/*
 * Converts the settings record to and from its stored text, driven by one table that pairs each
 * stored name with a field of RecordPref. Writing, reading, the first-run statistics and the check
 * for unknown names all walk that table, so a field missing from it is neither stored nor read.
 * Reading starts from a default record and replaces what it can, while a report collects what was
 * wrong.
 */
#include "storage/RecordPref.h"

#include "storage/JsonHelper.h"

#include <algorithm>
#include <type_traits>
#include <variant>

namespace storage {
namespace {

// One stored member of RecordPref: its name and where it lives. The table below
// is the single place that fixes the stored order.
struct Member {
    const char* name;
    // The variant lets one table cover three field types; std::visit then leads to the JsonRead()
    // overload for the field's type.
    std::variant<bool RecordPref::*, std::int32_t RecordPref::*, std::string RecordPref::*> field;
    // Marks a string field whose text is itself a wrapped array. Set on another type, it would
    // make std::get in the RecordPref constructor throw.
    bool isStats = false;
};

// Built on the first call and shared afterwards. The names are the keys in stored texts: after a
// rename, an older record reports the old name as extra and the new one as replaced.
const std::vector<Member>& Members() {
    static const std::vector<Member> members = {
        {"isSoundSet", &RecordPref::isSoundSet},
        {"isStandardSet", &RecordPref::isStandardSet},
        {"isVegasSet", &RecordPref::isVegasSet},
        {"isComulativeVegasSet", &RecordPref::isComulativeVegasSet},
        {"isOneCardSet", &RecordPref::isOneCardSet},
        {"isAutoTapMoveSet", &RecordPref::isAutoTapMoveSet},
        {"isAutoHintSet", &RecordPref::isAutoHintSet},
        {"isHandSet", &RecordPref::isHandSet},
        {"isScoreSet", &RecordPref::isScoreSet},
        {"isMoveTimeSet", &RecordPref::isMoveTimeSet},
        {"isEffectSet", &RecordPref::isEffectSet},
        {"isAutoCompleteSet", &RecordPref::isAutoCompleteSet},
        {"isCongratsScreenSet", &RecordPref::isCongratsScreenSet},
        {"visualPlayBackgroundSet", &RecordPref::visualPlayBackgroundSet},
        {"visualCardBacksSet", &RecordPref::visualCardBacksSet},
        {"orientationType", &RecordPref::orientationType},
        {"data1", &RecordPref::data1},
        {"data2", &RecordPref::data2},
        {"scoreComulativeVegasOne", &RecordPref::scoreComulativeVegasOne},
        {"scoreComulativeVegasThree", &RecordPref::scoreComulativeVegasThree},
        {"moves", &RecordPref::moves, true},
        {"topScore", &RecordPref::topScore, true},
        {"gamesPlayed", &RecordPref::gamesPlayed, true},
        {"gamesWon", &RecordPref::gamesWon, true},
        {"winRate", &RecordPref::winRate, true},
        {"shortestTime", &RecordPref::shortestTime, true},
        {"currentWinningStreak", &RecordPref::currentWinningStreak, true},
        {"currentLosingStreak", &RecordPref::currentLosingStreak, true},
        {"maxWinningStreak", &RecordPref::maxWinningStreak, true},
        {"danceCurrentCounter", &RecordPref::danceCurrentCounter},
    };
    return members;
}

bool IsMemberName(const std::string& name) {
    for (const auto& member : Members())
        if (name == member.name)
            return true;
    return false;
}

} // namespace

// Statistics start as a wrapper of six zeros because an empty string is no wrapper, and FromJson()
// would raise on it.
RecordPref::RecordPref() {
    const std::string zeros = JsonHelper::ToJson(std::vector<std::int32_t>(6, 0));
    for (const auto& member : Members())
        if (member.isStats)
            this->*std::get<std::string RecordPref::*>(member.field) = zeros;
}

bool SettingReadReport::WasRead(const std::string& member) const {
    return parsed && std::find(replaced.begin(), replaced.end(), member) == replaced.end();
}

std::string ToSettingText(const PrefMainData& data) {
    Json settings = Json::object();
    for (const auto& member : Members())
        std::visit([&](auto field) { settings[member.name] = data.settings.*field; }, member.field);
    Json root = Json::object();
    root["settings"] = std::move(settings);
    return DumpJsonText(root);
}

PrefMainData ReadSettingText(const std::string& text, SettingReadReport* report) {
    SettingReadReport local;
    SettingReadReport& r = report ? *report : local;
    // A report used before is emptied, so names from an earlier text do not linger.
    r = SettingReadReport{};
    PrefMainData data;

    const auto root = ParseJsonText(text);
    const bool usable =
        root && root->is_object() && root->contains("settings") && root->at("settings").is_object();
    if (!usable) {
        for (const auto& member : Members())
            r.replaced.emplace_back(member.name);
        return data;
    }
    r.parsed = true;
    for (const auto& entry : root->items())
        if (entry.key() != "settings")
            r.extra.push_back(entry.key());

    const Json& settings = root->at("settings");
    for (const auto& entry : settings.items())
        if (!IsMemberName(entry.key()))
            r.extra.push_back("settings." + entry.key());

    for (const auto& member : Members()) {
        bool ok = std::visit(
            [&](auto field) {
                // Works on a copy, so a statistic that reads as a string but fails as an array
                // leaves the default in data. The copy also supplies the type to read.
                auto value = data.settings.*field;
                if (!JsonReadMember(settings, member.name, value))
                    return false;
                if (member.isStats) {
                    // The lambda is compiled for bool and integer fields too, where TryFromJson()
                    // could not take the value, hence a compile-time test inside the run-time one.
                    if constexpr (std::is_same_v<decltype(value), std::string>) {
                        const auto array = JsonHelper::TryFromJson<std::int32_t>(value);
                        if (!array)
                            return false;
                        // A wrong length is noted but the text is kept: an array of five lands in
                        // oddLength, not in replaced.
                        if (array->size() != 6)
                            r.oddLength.emplace_back(member.name);
                    }
                }
                data.settings.*field = std::move(value);
                return true;
            },
            member.field);
        if (!ok)
            r.replaced.emplace_back(member.name);
    }
    return data;
}

} // namespace storage
