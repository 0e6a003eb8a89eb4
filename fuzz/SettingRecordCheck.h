#pragma once
// The one check the "Setting" and statistics targets share: a stored "Setting" text read
// at start as the game reads it, a game counted and ended, and the record written back.
// Whatever the text held, the game reads it without fault, keeps a damaged original aside,
// counts the game (an array of the wrong length starts again from zeros when a game is
// counted in it, and is kept as found until then), and reads what it wrote in full.

#include "fuzz/FuzzInput.h"
#include "platform/prefs/MemoryPrefsStore.h"
#include "storage/GameSettings.h"
#include "storage/PlayerPrefAPI.h"
#include "storage/PrefKeys.h"
#include "storage/RecordPref.h"
#include "storage/StatsSettings.h"

namespace fuzz {

inline void CheckSettingRecord(const std::string& raw, bool win, std::int32_t score) {
    static storage::GameSettings settings(PackagedAssets());
    static storage::StatsSettings stats(PackagedAssets());
    platform::MemoryPrefsStore prefs;
    prefs.SetString(storage::PrefKeys::Setting, raw);
    storage::PlayerPrefAPI record(prefs, settings, stats);
    record.ApplyDefaultGameSettings();
    record.Get();

    storage::SettingReadReport report;
    storage::ReadSettingText(raw, &report);
    if (report.IsDamaged() && !raw.empty())
        Require(prefs.GetString(storage::PrefKeys::SettingBackup) == raw,
                "a damaged \"Setting\" is kept aside as it was");

    // one game counted as the table counts it
    stats.StartCountGame(settings);
    stats.SetStopStatsAndSetting(settings, win, score);
    stats.CalculateStats();

    record.Set();
    storage::SettingReadReport written;
    const storage::PrefMainData stored =
        storage::ReadSettingText(prefs.GetString(storage::PrefKeys::Setting), &written);
    // an array of the wrong length that no game touched stays as it was found
    Require(written.parsed && written.replaced.empty() && written.extra.empty(),
            "the record the game writes reads in full");
    Require(stored == record.MakeRecord(), "the record read back is the one written");
}

} // namespace fuzz
