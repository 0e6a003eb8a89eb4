// The saved game in progress as found in the preference store: "DataInMatch",
// "StatusInMatch" and "DealInMatch", split at "~~" lines. The store reads and checks it
// without fault; a saved game it trusts is written back unchanged by the game's own
// writer, so a game resumed and saved again loses nothing.

#include "fuzz/FuzzInput.h"
#include "platform/prefs/MemoryPrefsStore.h"
#include "storage/GameSettings.h"
#include "storage/PlayerPrefAPI.h"
#include "storage/PrefKeys.h"
#include "storage/SavedMatchStore.h"
#include "storage/StatsSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static storage::GameSettings settings(fuzz::PackagedAssets());
    static storage::StatsSettings stats(fuzz::PackagedAssets());
    const auto parts = fuzz::Parts(fuzz::Text(data, size), 3);
    platform::MemoryPrefsStore prefs;
    prefs.SetString(storage::PrefKeys::DataInMatch, parts[0]);
    prefs.SetString(storage::PrefKeys::StatusInMatch, parts[1]);
    prefs.SetString(storage::PrefKeys::DealInMatch, parts[2]);
    storage::PlayerPrefAPI record(prefs, settings, stats);
    storage::SavedMatchStore store(prefs, record);

    // the texts one by one, as the store's readers take them
    if (auto groups = storage::DataCardResumeGroup::ParseDataInMatch(parts[0]))
        fuzz::Require(storage::DataCardResumeGroup::ParseDataInMatch(
                          storage::DataCardResumeGroup::ToDataInMatch(*groups)) == groups,
                      "a saved log writes back to the same log");
    if (auto status = storage::StatusInMatch::Parse(parts[1]))
        fuzz::Require(storage::StatusInMatch::Parse(status->ToJson()) == status,
                      "saved figures write back to the same figures");
    if (auto deal = storage::DealInMatch::Parse(parts[2]))
        fuzz::Require(storage::DealInMatch::Parse(deal->ToJson()) == deal,
                      "a saved deal writes back to the same deal");

    const auto read = store.Read();
    if (!read.match)
        return 0;
    fuzz::Require(read.fault.empty(), "a trusted saved game has no fault");
    fuzz::Require(read.match->status.timer >= 0 && read.match->status.move >= 0,
                  "a trusted saved game has no negative figures");
    store.Write(read.match->groups, read.match->status, read.match->deal);
    const auto again = store.Read();
    fuzz::Require(again.match && again.match->groups == read.match->groups &&
                      again.match->status == read.match->status &&
                      again.match->deal == read.match->deal,
                  "a trusted saved game written back reads the same");
    return 0;
}
