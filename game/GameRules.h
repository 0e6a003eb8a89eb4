#pragma once
// The draw and scoring modes a game was dealt with. The running game keeps them
// even when the player changes the settings: a change applies to the next deal.

#include "storage/GameSettings.h"

namespace game {

/// How the game on the table scores.
enum class ScoringMode { Standard, Vegas, CumulativeVegas };

/// The draw mode and scoring mode of one deal.
struct GameRules {
    bool isOneCard = false;
    ScoringMode scoring = ScoringMode::Standard;
    int gameType = 1; ///< the statistics slot 0..5, as the settings named it at the deal

    /// The modes the settings ask for now (standard for any odd combination of flags).
    static GameRules FromSettings(const storage::GameSettings& settings);
    /// Standard scoring in the given draw mode (the daily challenge's rules).
    static GameRules Standard(bool isOneCard);
    /// The rules the next deal is made with: a daily challenge plays in the draw mode its day
    /// was fixed with and scores the standard way; any other game follows the settings.
    static GameRules ForDeal(const storage::GameSettings& settings);
    /// Standard scoring.
    bool IsStandard() const { return scoring == ScoringMode::Standard; }
    /// Either Vegas mode.
    bool IsVegas() const { return scoring != ScoringMode::Standard; }
    bool operator==(const GameRules&) const = default;
};

} // namespace game
