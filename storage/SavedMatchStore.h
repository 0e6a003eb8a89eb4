#pragma once
// The game in progress in the preference store: "DataInMatch" (the log and the
// pile snapshots), "StatusInMatch" (score, time, moves) and "DealInMatch" (its
// deal and rules), always written together in one save of the store, so that a
// kill at any instant leaves either the old record or the new one, never a mix.
// Clearing the saved game writes "no saved game" and, when asked, the settings
// record in that same save.

#include "storage/DataCardResumeGroup.h"
#include "storage/DealInMatch.h"
#include "storage/StatusInMatch.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {
class IPrefsStore;
}

namespace storage {

class PlayerPrefAPI;

/// A saved game as read back and checked.
struct SavedMatch {
    std::vector<DataCardResumeGroup> groups; ///< the log, then the 13 pile snapshots
    StatusInMatch status;                    ///< score, time and moves
    DealInMatch deal;                        ///< its deal and rules
};

/// Reading and writing the game in progress.
class SavedMatchStore {
public:
    /// Over the preference store and the settings record (for writes that include it).
    SavedMatchStore(platform::IPrefsStore& prefs, PlayerPrefAPI& playerPref);

    /// What Read found: a checked saved game, nothing (no fault), or a fault.
    struct ReadResult {
        std::optional<SavedMatch> match; ///< the saved game when it can be trusted
        std::string fault;               ///< what was wrong ("" when nothing was)
    };

    /// Writes the whole record in one save; false when the store could not be written.
    bool Write(const std::vector<DataCardResumeGroup>& groups, const StatusInMatch& status,
               const DealInMatch& deal);
    /// Writes the figures alone.
    bool WriteStatus(const StatusInMatch& status);
    /// No saved game remains: "" for the log and the deal, zero figures and, withSetting, the
    /// settings record, in one save.
    bool Clear(bool withSetting);
    /// Writes the settings record alone.
    bool WriteSetting();
    /// Reads and checks the saved game. Never raises.
    ReadResult Read() const;

private:
    platform::IPrefsStore& prefs_;
    PlayerPrefAPI& playerPref_;
};

} // namespace storage
