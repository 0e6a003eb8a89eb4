#pragma once
// The stored form of the settings record: PrefMainData with its one member
// "settings", a RecordPref whose members keep the order below. The nine
// statistics members are wrapper texts of JsonHelper, stored as strings.

#include "storage/JsonRead.h"

#include <cstdint>
#include <string>
#include <vector>

namespace storage {

/// The persistent settings and statistics as they are stored under "Setting".
/// The initial values are the first-run values.
struct RecordPref {
    bool isSoundSet = true;                     ///< sound on
    bool isStandardSet = true;                  ///< standard scoring
    bool isVegasSet = false;                    ///< Vegas scoring
    bool isComulativeVegasSet = false;          ///< cumulative Vegas scoring
    bool isOneCardSet = false;                  ///< one-card draw
    bool isAutoTapMoveSet = true;               ///< tap sends a card to its best place
    bool isAutoHintSet = true;                  ///< automatic hints
    bool isHandSet = true;                      ///< hand layout
    bool isScoreSet = true;                     ///< score shown
    bool isMoveTimeSet = true;                  ///< moves and time shown
    bool isEffectSet = true;                    ///< card effects
    bool isAutoCompleteSet = true;              ///< auto-complete offer
    bool isCongratsScreenSet = true;            ///< win celebration
    std::int32_t visualPlayBackgroundSet = 0;   ///< table background index
    std::int32_t visualCardBacksSet = 0;        ///< card back index
    std::int32_t orientationType = 0;           ///< 0 Auto, 1 Portrait, 2 LandSpace
    std::string data1;                          ///< deck line of the current deal record
    std::string data2;                          ///< solution line of the current deal record
    std::int32_t scoreComulativeVegasOne = 0;   ///< cumulative Vegas score, one-card draw
    std::int32_t scoreComulativeVegasThree = 0; ///< cumulative Vegas score, three-card draw
    std::string moves;                          ///< wrapper text of the fewest-moves array
    std::string topScore;                       ///< wrapper text of the best scores
    std::string gamesPlayed;                    ///< wrapper text of the games played
    std::string gamesWon;                       ///< wrapper text of the games won
    std::string winRate;                        ///< wrapper text of the win rates
    std::string shortestTime;                   ///< wrapper text of the shortest times
    std::string currentWinningStreak;           ///< wrapper text of the current winning streaks
    std::string currentLosingStreak;            ///< wrapper text of the current losing streaks
    std::string maxWinningStreak;               ///< wrapper text of the longest winning streaks
    std::int32_t danceCurrentCounter = 0;       ///< which celebration plays next

    /// A record of first-run values with every statistics array six zeros.
    RecordPref();
    bool operator==(const RecordPref&) const = default;
};

/// The whole "Setting" record.
struct PrefMainData {
    RecordPref settings; ///< the one member
    bool operator==(const PrefMainData&) const = default;
};

/// What reading a "Setting" text found besides the values.
struct SettingReadReport {
    /// The text was a JSON object with an object "settings".
    bool parsed = false;
    /// Members missing or unreadable: they hold first-run values.
    std::vector<std::string> replaced;
    /// Members the record does not have (ignored).
    std::vector<std::string> extra;
    /// Statistics arrays without six entries (kept as stored).
    std::vector<std::string> oddLength;

    /// True when anything was replaced, extra or of odd length.
    bool IsDamaged() const {
        return !parsed || !replaced.empty() || !extra.empty() || !oddLength.empty();
    }
    /// True when the member was read from the text.
    bool WasRead(const std::string& member) const;
};

/// The compact JSON text of the record, members in their stored order.
std::string ToSettingText(const PrefMainData& data);

/// Reads a "Setting" text member by member: every readable member is taken, the others keep
/// their first-run values; report (when given) says which. Never raises.
PrefMainData ReadSettingText(const std::string& text, SettingReadReport* report = nullptr);

} // namespace storage
