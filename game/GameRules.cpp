/*
 * Builds a deal's rules from the settings, or from fixed standard scoring for a daily game.
 */
#include "game/GameRules.h"

#include "storage/StatsSettings.h"

namespace game {

GameRules GameRules::FromSettings(const storage::GameSettings& settings) {
    GameRules rules;
    rules.isOneCard = settings.isOneCardSet;
    // The first set flag wins, so Vegas beats cumulative Vegas; with none set, the default
    // Standard stays.
    if (settings.isStandardSet)
        rules.scoring = ScoringMode::Standard;
    else if (settings.isVegasSet)
        rules.scoring = ScoringMode::Vegas;
    else if (settings.isCumulativeVegasSet)
        rules.scoring = ScoringMode::CumulativeVegas;
    rules.gameType = storage::StatsSettings::GetGameTypeIndex(settings);
    return rules;
}

GameRules GameRules::Standard(bool isOneCard) {
    GameRules rules;
    rules.isOneCard = isOneCard;
    rules.scoring = ScoringMode::Standard;
    // Matches mode * 2 plus 0 or 1 in RulesOf, with Standard as mode 0.
    rules.gameType = isOneCard ? 0 : 1;
    return rules;
}

GameRules GameRules::ForDeal(const storage::GameSettings& settings) {
    // Daily games ignore isOneCardSet here.
    if (settings.isCalendarGame)
        return Standard(settings.calendarIsOneCardSet);
    return FromSettings(settings);
}

} // namespace game
