/*
 * Moves settings and statistics between the live objects and the preference store, and keeps the
 * two texts of a game in progress. Set() goes from the live objects through MakeRecord() to one
 * text, and puts two switches under keys of their own. Get() goes the other way: the text is
 * parsed with a report of what could be read, first-run values are laid down if the record is
 * damaged, and the readable members are copied over them. Call Get() before the first Set(), or
 * the stored choices are overwritten with whatever the live objects hold.
 */
#include "storage/PlayerPrefAPI.h"

#include "platform/Log.h"
#include "platform/PrefsStore.h"
#include "storage/GameSettings.h"
#include "storage/JsonHelper.h"
#include "storage/PrefKeys.h"
#include "storage/StatsSettings.h"

#include <fmt/ranges.h>

#include <stdexcept>

namespace storage {

PlayerPrefAPI* PlayerPrefAPI::instance_ = nullptr;

// The store, settings and statistics are held by reference, so they must outlive this object. The
// newest object created becomes the one Instance() returns.
PlayerPrefAPI::PlayerPrefAPI(platform::IPrefsStore& prefs, GameSettings& settings,
                             StatsSettings& stats)
    : prefs_(prefs), settings_(settings), stats_(stats) {
    instance_ = this;
}

PlayerPrefAPI::~PlayerPrefAPI() {
    // With A and then B created, B is the registered one: destroying A must leave it in place, and
    // destroying B leaves none, as A is not registered again.
    if (instance_ == this)
        instance_ = nullptr;
}

PlayerPrefAPI& PlayerPrefAPI::Instance() {
    if (instance_ == nullptr)
        throw std::logic_error("PlayerPrefAPI has not been created");
    return *instance_;
}

// Copies the live values field by field and writes nothing to the store. A new member of the
// record needs a line here, one in CopyIntoSettings() and an entry in the member table of
// RecordPref.cpp.
PrefMainData PlayerPrefAPI::MakeRecord() const {
    PrefMainData data;
    RecordPref& r = data.settings;
    const GameSettings& s = settings_;
    r.isSoundSet = s.isSoundSet;
    r.isStandardSet = s.isStandardSet;
    r.isVegasSet = s.isVegasSet;
    r.isComulativeVegasSet = s.isCumulativeVegasSet;
    r.isOneCardSet = s.isOneCardSet;
    r.isAutoTapMoveSet = s.isAutoTapMoveSet;
    r.isAutoHintSet = s.isAutoHintSet;
    r.isHandSet = s.isHandSet;
    r.isScoreSet = s.isScoreSet;
    r.isMoveTimeSet = s.isMoveTimeSet;
    r.isEffectSet = s.isEffectSet;
    r.isAutoCompleteSet = s.isAutoCompleteSet;
    r.isCongratsScreenSet = s.isCongratsScreenSet;
    r.visualPlayBackgroundSet = s.visualPlayBackgroundSet;
    r.visualCardBacksSet = s.visualCardBacksSet;
    r.orientationType = static_cast<std::int32_t>(s.orientationType);
    r.data1 = s.calendarData[0];
    r.data2 = s.calendarData[1];
    r.scoreComulativeVegasOne = s.scoreComulativeVegasOne;
    r.scoreComulativeVegasThree = s.scoreComulativeVegasThree;
    // Each statistic becomes a text of its own, such as {"private_ad":[0,0,0,0,0,0]}, which the
    // outer record holds as a string. Reading it back therefore takes a second parse.
    r.moves = JsonHelper::ToJson(stats_.moves);
    r.topScore = JsonHelper::ToJson(stats_.topScore);
    r.gamesPlayed = JsonHelper::ToJson(stats_.gamesPlayed);
    r.gamesWon = JsonHelper::ToJson(stats_.gamesWon);
    r.winRate = JsonHelper::ToJson(stats_.winRate);
    r.shortestTime = JsonHelper::ToJson(stats_.shortestTime);
    r.currentWinningStreak = JsonHelper::ToJson(stats_.currentWinningStreak);
    r.currentLosingStreak = JsonHelper::ToJson(stats_.currentLosingStreak);
    r.maxWinningStreak = JsonHelper::ToJson(stats_.maxWinningStreak);
    r.danceCurrentCounter = s.danceCurrentCounter;
    return data;
}

void PlayerPrefAPI::Set() {
    prefs_.SetString(PrefKeys::Setting, ToSettingText(MakeRecord()));
    prefs_.SetInt(PrefKeys::SmartHint, settings_.isSmartHintSet ? 1 : 0);
    prefs_.SetInt(PrefKeys::LostNotice, settings_.isLostNoticeSet ? 1 : 0);
    prefs_.Save();
}

bool PlayerPrefAPI::ReadSwitch(const char* key) const {
    if (!prefs_.HasKey(key))
        return false;
    const int value = prefs_.GetInt(key, 0);
    // A stored 2 is logged and gives false; only 1 turns the switch on.
    if (value != 0 && value != 1)
        platform::LogWarning("storage", "\"{}\" holds {}, not 0 or 1: read as off", key, value);
    return value == 1;
}

PrefMainData PlayerPrefAPI::ParseSetting(const std::string& rawGetData) {
    return ReadSettingText(rawGetData);
}

// A default-built RecordPref supplies the values, the same source ReadSettingText() uses for
// members it cannot read. The store is not touched, so the defaults live in memory until Set() is
// called.
void PlayerPrefAPI::ApplyDefaultGameSettings() {
    // The orientation and the auto-complete offer keep the packaged values.
    const RecordPref first;
    GameSettings& s = settings_;
    s.isSoundSet = first.isSoundSet;
    s.isStandardSet = first.isStandardSet;
    s.isVegasSet = first.isVegasSet;
    s.isCumulativeVegasSet = first.isComulativeVegasSet;
    s.isOneCardSet = first.isOneCardSet;
    s.isAutoTapMoveSet = first.isAutoTapMoveSet;
    s.isAutoHintSet = first.isAutoHintSet;
    s.isHandSet = first.isHandSet;
    s.isScoreSet = first.isScoreSet;
    s.isMoveTimeSet = first.isMoveTimeSet;
    s.isEffectSet = first.isEffectSet;
    s.isCongratsScreenSet = first.isCongratsScreenSet;
    s.visualPlayBackgroundSet = first.visualPlayBackgroundSet;
    s.visualCardBacksSet = first.visualCardBacksSet;
    s.scoreComulativeVegasOne = first.scoreComulativeVegasOne;
    s.scoreComulativeVegasThree = first.scoreComulativeVegasThree;
    s.danceCurrentCounter = first.danceCurrentCounter;
    s.calendarData = {first.data1, first.data2};
    stats_.SetAllZero();
}

void PlayerPrefAPI::Get() {
    // The switches are read before the record is looked for, so the early return below does not
    // skip them.
    settings_.isSmartHintSet = ReadSwitch(PrefKeys::SmartHint);
    settings_.isLostNoticeSet = ReadSwitch(PrefKeys::LostNotice);
    if (!prefs_.HasKey(PrefKeys::Setting)) {
        ApplyDefaultGameSettings();
        return;
    }
    const std::string raw = prefs_.GetString(PrefKeys::Setting);
    SettingReadReport report;
    const PrefMainData data = ReadSettingText(raw, &report);
    if (report.IsDamaged()) {
        // A text that did not parse has all its members in the replaced list, so one general line
        // stands in for naming them.
        if (!report.parsed)
            platform::LogWarning("storage",
                                 "\"Setting\" is not a settings record ({} characters); "
                                 "first-run values used throughout",
                                 raw.size());
        else if (!report.replaced.empty())
            platform::LogWarning("storage", "\"Setting\": first-run values used for {}",
                                 fmt::join(report.replaced, ", "));
        if (!report.extra.empty())
            platform::LogWarning("storage", "\"Setting\": unknown members ignored: {}",
                                 fmt::join(report.extra, ", "));
        if (!report.oddLength.empty())
            platform::LogWarning("storage",
                                 "\"Setting\": statistics without six entries, shown as zeros: {}",
                                 fmt::join(report.oddLength, ", "));
        // The original is put aside and saved now because the next Set() overwrites "Setting".
        // There is one backup: a later damaged text takes the place of an earlier one. An empty
        // text leaves an existing backup alone.
        if (!raw.empty()) {
            prefs_.SetString(PrefKeys::SettingBackup, raw);
            prefs_.Save();
            platform::LogWarning("storage", "\"Setting\": original kept under \"{}\"",
                                 PrefKeys::SettingBackup);
        }
        // The defaults must go in before the copy below, which skips members that were not read;
        // those would otherwise keep what the live objects held before. If the text did not parse,
        // the copy changes nothing and the defaults stand.
        ApplyDefaultGameSettings();
    }
    CopyIntoSettings(data, report);
}

void PlayerPrefAPI::CopyIntoSettings(const PrefMainData& data, const SettingReadReport& report) {
    const RecordPref& r = data.settings;
    GameSettings& s = settings_;
    // The name must be spelled as in the stored record, not as in GameSettings
    // (isComulativeVegasSet against isCumulativeVegasSet). WasRead() searches the list of replaced
    // members, so a misspelt name counts as read and a first-run value could be copied unnoticed.
    auto take = [&](const char* name, auto& field, const auto& value) {
        if (report.WasRead(name))
            field = value;
    };
    take("isSoundSet", s.isSoundSet, r.isSoundSet);
    take("isStandardSet", s.isStandardSet, r.isStandardSet);
    take("isVegasSet", s.isVegasSet, r.isVegasSet);
    take("isComulativeVegasSet", s.isCumulativeVegasSet, r.isComulativeVegasSet);
    take("isOneCardSet", s.isOneCardSet, r.isOneCardSet);
    take("isAutoTapMoveSet", s.isAutoTapMoveSet, r.isAutoTapMoveSet);
    take("isAutoHintSet", s.isAutoHintSet, r.isAutoHintSet);
    take("isHandSet", s.isHandSet, r.isHandSet);
    take("isScoreSet", s.isScoreSet, r.isScoreSet);
    take("isMoveTimeSet", s.isMoveTimeSet, r.isMoveTimeSet);
    take("isEffectSet", s.isEffectSet, r.isEffectSet);
    take("isAutoCompleteSet", s.isAutoCompleteSet, r.isAutoCompleteSet);
    take("isCongratsScreenSet", s.isCongratsScreenSet, r.isCongratsScreenSet);
    take("visualPlayBackgroundSet", s.visualPlayBackgroundSet, r.visualPlayBackgroundSet);
    take("visualCardBacksSet", s.visualCardBacksSet, r.visualCardBacksSet);
    // A stored 7 is a readable integer but names no orientation, so it passes WasRead() and is
    // turned away by the conversion instead.
    if (report.WasRead("orientationType"))
        OrientationFromNumber(r.orientationType, s.orientationType); // other numbers keep it
    take("data1", s.calendarData[0], r.data1);
    take("data2", s.calendarData[1], r.data2);
    take("scoreComulativeVegasOne", s.scoreComulativeVegasOne, r.scoreComulativeVegasOne);
    take("scoreComulativeVegasThree", s.scoreComulativeVegasThree, r.scoreComulativeVegasThree);
    take("danceCurrentCounter", s.danceCurrentCounter, r.danceCurrentCounter);
    // FromJson() raises on a bad text, but ReadSettingText() has already tried each statistic and
    // listed the bad ones as replaced, so they are skipped here. That holds while data and report
    // come from the same read. The length is taken as stored: four entries give an array of four.
    auto takeStats = [&](const char* name, std::vector<std::int32_t>& array,
                         const std::string& text) {
        if (report.WasRead(name))
            array = JsonHelper::FromJson<std::int32_t>(text);
    };
    takeStats("moves", stats_.moves, r.moves);
    takeStats("topScore", stats_.topScore, r.topScore);
    takeStats("gamesPlayed", stats_.gamesPlayed, r.gamesPlayed);
    takeStats("gamesWon", stats_.gamesWon, r.gamesWon);
    takeStats("winRate", stats_.winRate, r.winRate);
    takeStats("shortestTime", stats_.shortestTime, r.shortestTime);
    takeStats("currentWinningStreak", stats_.currentWinningStreak, r.currentWinningStreak);
    takeStats("currentLosingStreak", stats_.currentLosingStreak, r.currentLosingStreak);
    takeStats("maxWinningStreak", stats_.maxWinningStreak, r.maxWinningStreak);
}

void PlayerPrefAPI::SaveDataInMatch(const std::string& data) {
    prefs_.SetString(PrefKeys::DataInMatch, data);
    prefs_.Save();
}

std::string PlayerPrefAPI::LoadDataInMatch() const {
    return prefs_.GetString(PrefKeys::DataInMatch, "");
}

} // namespace storage

namespace storage {

// Stored apart from the text of SaveDataInMatch(), yet LoadSavedGame() needs both to give a game
// back.
void PlayerPrefAPI::SaveStatusInMatch(const StatusInMatch& status) {
    prefs_.SetString(PrefKeys::StatusInMatch, status.ToJson());
    prefs_.Save();
}

// Reads the saved game text first, then the status, and gives a game only when both parse. An
// empty game text means there is no game and is not logged. Dropping a game affects the result
// alone: the stored texts stay where they are.
std::optional<SavedGame> PlayerPrefAPI::LoadSavedGame() const {
    const std::string data = LoadDataInMatch();
    if (data.empty())
        return std::nullopt;
    auto groups = DataCardResumeGroup::ParseDataInMatch(data);
    if (!groups) {
        platform::LogWarning("storage",
                             "\"DataInMatch\" cannot be read ({} characters); "
                             "the saved game is dropped",
                             data.size());
        return std::nullopt;
    }
    const std::string statusText = prefs_.GetString(PrefKeys::StatusInMatch, "");
    auto status = StatusInMatch::Parse(statusText);
    if (!status) {
        platform::LogWarning("storage",
                             "\"StatusInMatch\" cannot be read ({} characters); "
                             "the saved game is dropped",
                             statusText.size());
        return std::nullopt;
    }
    return SavedGame{std::move(*groups), *status};
}

} // namespace storage
