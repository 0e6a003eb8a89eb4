#pragma once
// Writes the player's settings and statistics as the one record "Setting" and
// reads them back at start, and keeps the text of the saved game in progress.
// A stored record that cannot be read in full never stops the game: every
// member that can be read is kept, the rest take their first-run values, and
// the original text is kept under "SettingBackup".

#include "storage/DataCardResumeGroup.h"
#include "storage/RecordPref.h"
#include "storage/StatusInMatch.h"

#include <optional>

#include <string>

namespace platform {
class IPrefsStore;
}

namespace storage {

class GameSettings;
class StatsSettings;

/// A saved game in progress as read back at start.
struct SavedGame {
    std::vector<DataCardResumeGroup> groups; ///< the action log, then the pile snapshots
    StatusInMatch status;                    ///< score, time and moves
};

/// The settings record and the saved-game text in the preference store.
class PlayerPrefAPI {
public:
    /// The record of settings and stats, kept in prefs.
    PlayerPrefAPI(platform::IPrefsStore& prefs, GameSettings& settings, StatsSettings& stats);
    ~PlayerPrefAPI();
    PlayerPrefAPI(const PlayerPrefAPI&) = delete;
    PlayerPrefAPI& operator=(const PlayerPrefAPI&) = delete;

    /// The live one; raises std::logic_error when none exists.
    static PlayerPrefAPI& Instance();

    /// Writes the "Setting" record of the current settings and statistics, and the switches
    /// kept under keys of their own (smart hints, the lost notice), and saves at once.
    void Set();
    /// Reads "Setting" into the settings and statistics, or applies the first-run values when
    /// missing; then the switches kept under their own keys (off when missing; a stored value
    /// other than 0 or 1 is logged and read as off).
    void Get();
    /// The first-run values of the settings and nine statistics arrays of six zeros.
    void ApplyDefaultGameSettings();
    /// A "Setting" text parsed into its record; unreadable members hold first-run values.
    static PrefMainData ParseSetting(const std::string& rawGetData);
    /// The record Set() would store now.
    PrefMainData MakeRecord() const;

    /// Stores the saved game text under "DataInMatch" and saves at once.
    void SaveDataInMatch(const std::string& data);
    /// The text under "DataInMatch", or "" when there is none.
    std::string LoadDataInMatch() const;
    /// Stores the running figures under "StatusInMatch" and saves at once.
    void SaveStatusInMatch(const StatusInMatch& status);
    /// The saved game, or nullopt when there is none; a "DataInMatch" or "StatusInMatch" that
    /// cannot be read counts as none (with a log line), so the game starts fresh.
    std::optional<SavedGame> LoadSavedGame() const;

private:
    void CopyIntoSettings(const PrefMainData& data, const SettingReadReport& report);
    bool ReadSwitch(const char* key) const;

    platform::IPrefsStore& prefs_;
    GameSettings& settings_;
    StatsSettings& stats_;

    static PlayerPrefAPI* instance_;
};

} // namespace storage
