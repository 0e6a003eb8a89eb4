// The nine statistics of the "Setting" record, each a stored array text
// ({"private_ad":[...]}): the input is the nine texts in stored order, split at "~~" lines,
// placed in an otherwise sound record. The game reads them, counts one more game and
// writes them back.

#include "fuzz/SettingRecordCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    const auto parts = fuzz::Parts(fuzz::Text(data + 1, size - 1), 9);
    storage::PrefMainData record;
    storage::RecordPref& r = record.settings;
    std::string* stored[] = {
        &r.moves,           &r.topScore,     &r.gamesPlayed,          &r.gamesWon,
        &r.winRate,         &r.shortestTime, &r.currentWinningStreak, &r.currentLosingStreak,
        &r.maxWinningStreak};
    for (std::size_t i = 0; i < parts.size(); ++i)
        *stored[i] = parts[i];
    // the first byte picks the game type the game is counted under and its outcome
    r.isOneCardSet = data[0] & 1;
    r.isStandardSet = (data[0] & 6) == 0;
    r.isVegasSet = (data[0] & 6) == 2;
    r.isComulativeVegasSet = (data[0] & 6) == 4;
    fuzz::CheckSettingRecord(storage::ToSettingText(record), data[0] & 8,
                             static_cast<std::int8_t>(data[0]) * 100);
    return 0;
}
