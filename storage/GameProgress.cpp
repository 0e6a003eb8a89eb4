/*
 * Brings the live settings into a known state at start-up and again on the debug reset. At
 * start-up the settings record is read, the per-run values are cleared, and then the player's name
 * and the calendar's first date are taken from the preferences, each being created first when its
 * key is absent. The reset reuses the record and name steps around the deletion of the stored
 * data, then writes its own fixed values over the settings.
 */
#include "storage/GameProgress.h"

#include "platform/Log.h"
#include "platform/PrefsStore.h"
#include "platform/system/DataFolder.h"
#include "platform/system/DeviceId.h"
#include "platform/system/LogFile.h"
#include "storage/GameSettings.h"
#include "storage/PlayerPrefAPI.h"
#include "storage/PrefKeys.h"

#include <fmt/format.h>

#include <filesystem>
#include <vector>

namespace storage {
namespace {

// A plain decimal number of at most nine digits, nothing else.
std::optional<int> ParsePlainNumber(const std::string& text) {
    // Nine digits reach 999999999 at most, which fits a 32-bit int, so the sum below cannot
    // overflow.
    if (text.empty() || text.size() > 9)
        return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

} // namespace

GameProgress::GameProgress(platform::IPrefsStore& prefs, platform::ISystem& system,
                           GameSettings& settings, PlayerPrefAPI& playerPref)
    : prefs_(prefs), system_(system), settings_(settings), playerPref_(playerPref) {}

void GameProgress::Start() {
    InitPlayerPref();
    InitNamePref();
    InitCalendarPref();
}

void GameProgress::InitPlayerPref() {
    // Reading comes first so that the assignments below win over anything the record brings in: a
    // new run starts with no game under way and no deal.
    playerPref_.Get();
    settings_.deviceUniqueIdentifier = system_.DeviceUniqueIdentifier();
    settings_.isCalendarGame = false;
    settings_.isGameWon = false;
    settings_.isGameStarted = false;
    settings_.isMenu = false;
    settings_.isCriticalChanges = false;
    settings_.calendarGameDay = 0;
    settings_.calendarGameMonth = 0;
    settings_.calendarGameYear = 0;
    settings_.calendarTryEarnPoints = 0;
    settings_.calendarData = {"", ""};
}

std::string GameProgress::MakeName(const std::string& deviceId) {
    // substr takes what there is when the id has fewer than ten characters, so an empty id gives
    // just "ID".
    return "ID" + deviceId.substr(0, 10);
}

void GameProgress::CreateName() {
    prefs_.SetString(PrefKeys::Name, MakeName(system_.DeviceUniqueIdentifier()));
    prefs_.Save();
}

void GameProgress::InitNamePref() {
    // A stored name is kept as it is, even if the device id has changed since it was made.
    if (!prefs_.HasKey(PrefKeys::Name))
        CreateName();
    settings_.playerName = prefs_.GetString(PrefKeys::Name);
}

CalendarDate GameProgress::OneMonthBack(const platform::LocalDateTime& today) {
    // January wraps to December of the year before: year 2024, month 1, day 15 gives 2023, 12, 15.
    // The day is carried over as it is, so 31 March gives day 31 of month 2, which ParseStoredDate
    // accepts.
    if (today.month <= 1)
        return {today.year - 1, 12, today.day};
    return {today.year, today.month - 1, today.day};
}

std::string GameProgress::ToStoredDate(const CalendarDate& date) {
    // Numbers are not padded: year 2024, month 3, day 5 becomes "2024:3:5".
    return fmt::format("{}:{}:{}", date.year, date.month, date.day);
}

std::optional<CalendarDate> GameProgress::ParseStoredDate(const std::string& text) {
    // Begins with one empty part and opens another at each colon. "2024:3:" therefore also has
    // three parts, and is refused because ParsePlainNumber rejects the empty last one.
    std::vector<std::string> parts(1);
    for (char c : text) {
        if (c == ':')
            parts.emplace_back();
        else
            parts.back().push_back(c);
    }
    if (parts.size() != 3)
        return std::nullopt;
    const auto year = ParsePlainNumber(parts[0]);
    const auto month = ParsePlainNumber(parts[1]);
    const auto day = ParsePlainNumber(parts[2]);
    if (!year || !month || !day || *year < 1 || *year > 9999 || *month < 1 || *month > 12 ||
        *day < 1 || *day > 31)
        return std::nullopt;
    return CalendarDate{*year, *month, *day};
}

void GameProgress::CreateStartCallendarDate() {
    prefs_.SetString(PrefKeys::StartCallendarDate, ToStoredDate(OneMonthBack(system_.Now())));
    prefs_.Save();
}

bool GameProgress::InitStartCallendarDate() {
    const auto date = ParseStoredDate(prefs_.GetString(PrefKeys::StartCallendarDate));
    // Leaves the start date in the settings unchanged when the text is unusable.
    if (!date)
        return false;
    settings_.startYear = date->year;
    settings_.startMonth = date->month;
    settings_.startDay = date->day;
    return true;
}

void GameProgress::InitCalendarPref() {
    if (!prefs_.HasKey(PrefKeys::StartCallendarDate))
        CreateStartCallendarDate();
    if (InitStartCallendarDate())
        return;
    // Logged before the next call overwrites the bad value, and cut to 40 characters so that a
    // damaged entry cannot fill the log.
    platform::LogWarning("storage", "\"StartCallendarDate\" \"{}\" cannot be read; made again",
                         prefs_.GetString(PrefKeys::StartCallendarDate).substr(0, 40));
    CreateStartCallendarDate();
    InitStartCallendarDate();
}

void GameProgress::DeleteDataFiles() {
    // An empty or relative folder would mean the working directory: delete nothing then.
    const std::filesystem::path folder = system_.DataFolder();
    if (folder.empty() || !folder.is_absolute()) {
        platform::LogWarning("storage", "debug reset: no usable data folder; no file deleted");
        return;
    }
    // Files directly in the folder only (never a sub-folder, never a link's target); the
    // device id stays the same across the reset, and the log being written stays open.
    platform::DataFolder(folder).RemoveAllFiles(
        {platform::kDeviceIdFileName, platform::kLogFileName});
}

void GameProgress::Clear() {
    prefs_.DeleteAll();
    // With the preferences wiped, this makes the name again from the device id.
    InitNamePref();
    DeleteDataFiles();
    prefs_.Save(); // the store's own file may have been among the deleted ones
    // Has to run before the assignments below, so that the reset values replace whatever the
    // settings record supplies here.
    InitPlayerPref();
    GameSettings& s = settings_;
    s.isSoundSet = true;
    s.isStandardSet = true;
    s.isOneCardSet = true;
    s.isAutoTapMoveSet = true;
    s.isAutoHintSet = true;
    s.isHandSet = true;
    s.isScoreSet = true;
    s.isMoveTimeSet = true;
    s.isEffectSet = true;
    s.isCongratsScreenSet = true;
    s.isVegasSet = false;
    s.visualPlayBackgroundSet = 0;
    s.visualCardBacksSet = 0;
    s.scoreComulativeVegasOne = 0;
    s.scoreComulativeVegasThree = 0;
    s.danceCurrentCounter = 0;
    s.startDay = 1;
    s.startMonth = 11;
    s.startYear = 2019;
}

} // namespace storage
