#pragma once
// The medals of the daily calendar: their names and pictures.

#include "storage/GameSettings.h"

#include <string>

namespace Calendar {

/// A medal of a month (None, Bronze, Silver, Gold).
using Medal = storage::GameSettings::MedalType;

/// The name of a medal as the player reads it: "None", "Bronze", "Silver" or "Gold".
const char* MedalName(Medal medal);
/// The picture of a medal: the image settings' entry when loaded, else the packaged one.
std::string MedalSprite(Medal medal);

} // namespace Calendar
