/*
 * Keeps the game in progress as three texts in the preference store, and writes the settings
 * record beside them. The writing methods first set their texts and then call Save once, whose
 * result they return. Read goes the other way and stops at the first text that fails, so a match
 * is filled in only after all three have passed.
 */
#include "storage/SavedMatchStore.h"

#include "platform/PrefsStore.h"
#include "storage/PlayerPrefAPI.h"
#include "storage/PrefKeys.h"
#include "storage/SavedGameCheck.h"

#include <fmt/format.h>

namespace storage {

SavedMatchStore::SavedMatchStore(platform::IPrefsStore& prefs, PlayerPrefAPI& playerPref)
    : prefs_(prefs), playerPref_(playerPref) {}

bool SavedMatchStore::Write(const std::vector<DataCardResumeGroup>& groups,
                            const StatusInMatch& status, const DealInMatch& deal) {
    // All three texts are set before the single Save; a Save between them could store a log with
    // the figures or deal of another game.
    prefs_.SetString(PrefKeys::DataInMatch, DataCardResumeGroup::ToDataInMatch(groups));
    prefs_.SetString(PrefKeys::StatusInMatch, status.ToJson());
    prefs_.SetString(PrefKeys::DealInMatch, deal.ToJson());
    return prefs_.Save();
}

bool SavedMatchStore::WriteStatus(const StatusInMatch& status) {
    prefs_.SetString(PrefKeys::StatusInMatch, status.ToJson());
    return prefs_.Save();
}

bool SavedMatchStore::Clear(bool withSetting) {
    prefs_.SetString(PrefKeys::DataInMatch, "");
    prefs_.SetString(PrefKeys::StatusInMatch, StatusInMatch{}.ToJson());
    prefs_.SetString(PrefKeys::DealInMatch, "");
    // The settings text is built from playerPref_ at this moment, so changes to the settings must
    // reach that object before the call.
    if (withSetting)
        prefs_.SetString(PrefKeys::Setting, ToSettingText(playerPref_.MakeRecord()));
    return prefs_.Save();
}

bool SavedMatchStore::WriteSetting() {
    prefs_.SetString(PrefKeys::Setting, ToSettingText(playerPref_.MakeRecord()));
    return prefs_.Save();
}

SavedMatchStore::ReadResult SavedMatchStore::Read() const {
    ReadResult r;
    const std::string data = prefs_.GetString(PrefKeys::DataInMatch, "");
    // An empty log text means that no game is saved: the result has neither match nor fault, which
    // lets a caller tell this from damage.
    if (data.empty())
        return r;
    auto groups = DataCardResumeGroup::ParseDataInMatch(data);
    if (!groups) {
        r.fault = fmt::format("\"DataInMatch\" cannot be read ({} characters)", data.size());
        return r;
    }
    if (std::string f = SavedGameCheck::Fault(*groups); !f.empty()) {
        r.fault = "\"DataInMatch\": " + f;
        return r;
    }
    const auto status = StatusInMatch::Parse(prefs_.GetString(PrefKeys::StatusInMatch, ""));
    // The score may be negative, so only time and moves are tested for their sign.
    if (!status || status->timer < 0 || status->move < 0) {
        r.fault = "\"StatusInMatch\" cannot be read";
        return r;
    }
    const auto deal = DealInMatch::Parse(prefs_.GetString(PrefKeys::DealInMatch, ""));
    if (!deal) {
        r.fault = "\"DealInMatch\" cannot be read: the deal of the saved game is unknown";
        return r;
    }
    r.match = SavedMatch{std::move(*groups), *status, *deal};
    return r;
}

} // namespace storage
