#pragma once
// The preference keys of the settings record, the game in progress, the
// player's name and the calendar start.

namespace storage::PrefKeys {

/// The settings and statistics record.
inline constexpr const char* Setting = "Setting";
/// The original of a "Setting" text that could not be read in full, kept so it can be recovered.
inline constexpr const char* SettingBackup = "SettingBackup";
/// The saved game in progress ("" when none).
inline constexpr const char* DataInMatch = "DataInMatch";
/// Score, time and moves of the game in progress.
inline constexpr const char* StatusInMatch = "StatusInMatch";
/// The player's name on the score board.
inline constexpr const char* Name = "Name";
/// The first month of the daily calendar, "year:month:day".
inline constexpr const char* StartCallendarDate = "StartCallendarDate";
/// The chosen card face style (the settings record does not hold it).
inline constexpr const char* CardFaceStyle = "visualCardFacesSet";

} // namespace storage::PrefKeys

namespace storage::PrefKeys {

/// The deal, rules and daily-challenge facts of the game in progress ("" when none).
inline constexpr const char* DealInMatch = "DealInMatch";

} // namespace storage::PrefKeys

namespace storage::PrefKeys {

/// Smart hints on (1) or off (0); the settings record does not hold it.
inline constexpr const char* SmartHint = "isSmartHintSet";
/// The notice that the table can no longer be won, on (1) or off (0).
inline constexpr const char* LostNotice = "isLostNoticeSet";

} // namespace storage::PrefKeys
