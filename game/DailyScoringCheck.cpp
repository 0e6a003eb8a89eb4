/*
 * Reads and rewrites the scoring flags in the settings.
 */
#include "game/DailyScoringCheck.h"

#include "storage/GameSettings.h"

namespace game {

bool IsCalendarApproveGame(const storage::GameSettings& settings) {
    return settings.isStandardSet;
}

void ApproveCalendarScoring(storage::GameSettings& settings) {
    // All three scoring flags are written together so that exactly one stays set.
    settings.isStandardSet = true;
    settings.isVegasSet = false;
    settings.isCumulativeVegasSet = false;
    settings.isOneCardSet = true;
}

} // namespace game
