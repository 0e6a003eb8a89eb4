#pragma once
// The check on every way into the daily challenge: daily games are scored the
// standard way, and a player on Vegas scoring is asked first.

namespace storage {
class GameSettings;
}

namespace game {

/// The heading of the question asked of a player on Vegas scoring.
inline constexpr const char* kChangeScoringHead = "CHANGE SCORING";
/// Its text.
inline constexpr const char* kChangeScoringText =
    "The score setting will be changed\nto standard type for Daily Challenge.\nWould you like "
    "to continue?";

/// True when the player's scoring is already standard.
bool IsCalendarApproveGame(const storage::GameSettings& settings);
/// The player agreed: standard scoring and one-card draw from now on.
void ApproveCalendarScoring(storage::GameSettings& settings);

} // namespace game
