#pragma once
// What binds a saved game in progress to its deal: the deal record it was dealt
// from, the draw and scoring modes it was dealt with and, for a daily challenge,
// that day's facts. Stored under "DealInMatch" beside "DataInMatch", so that the
// game resumes as the game it was even when the settings changed since.

#include "storage/JsonRead.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace storage {

class GameSettings;

/// The deal, rules and daily-challenge facts of the game in progress.
struct DealInMatch {
    std::array<std::string, 2> calendarData; ///< deck line and solution line
    bool isOneCardSet = false;               ///< dealt for one-card draw
    bool isStandardSet = true;               ///< standard scoring
    bool isVegasSet = false;                 ///< Vegas scoring
    bool isCumulativeVegasSet = false;       ///< cumulative Vegas scoring
    bool randomDeal = false;                 ///< the mode label says random deal
    bool isCalendarGame = false;             ///< a daily challenge
    std::int32_t calendarGameDay = 0;        ///< the day of the daily challenge
    std::int32_t calendarGameMonth = 0;      ///< its month
    std::int32_t calendarGameYear = 0;       ///< its year
    bool calendarIsOneCardSet = false;       ///< its draw mode
    std::int32_t calendarTryEarnPoints = 0;  ///< points at stake in it

    bool operator==(const DealInMatch&) const = default;

    /// The daily-challenge facts and the deal kind of the settings now (the deal and the
    /// modes are the caller's: they belong to the deal on the table, not to the settings).
    static DealInMatch DailyFactsOf(const GameSettings& settings);
    /// Puts the daily-challenge facts and the deal kind back into the settings.
    void RestoreDailyFacts(GameSettings& settings) const;

    /// The stored text (compact JSON, members in the order above).
    std::string ToJson() const;
    /// The record of a stored text; nullopt when any member is missing or of the wrong type,
    /// or the deal line is empty. Never raises.
    static std::optional<DealInMatch> Parse(const std::string& text);
};

} // namespace storage
