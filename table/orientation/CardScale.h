#pragma once
// Card size by the screen's shape: the scale of the pile bases, the card views
// and the dance cards.

#include "platform/scene/Vec2.h"

namespace table {

/// The card scale (s, s) for a screen of width x height pixels, upright or lying.
/// A ratio of exactly 2 means the long side is exactly twice the short side in whole
/// pixels; anything longer counts as past 2.
platform::Vec2 ConvertSizeCard(bool isPortrait, int width, int height);

/// Long side over short side.
float RatioResolution(int width, int height);

} // namespace table
