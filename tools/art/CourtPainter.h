#pragma once
// The court figures: one jack, one queen and one king per face style, simple
// geometric portraits of our own. They do not depend on the suit; the corner
// icon and the rank colour tell the suit.

#include "tools/art/FaceStyle.h"

#include <cairo.h>

namespace art {

/// The three court figures.
enum class Court { Jack = 0, Queen = 1, King = 2 };

/// Draws a court figure into the box (0, 0, w, h) in the look of a style.
void DrawCourt(cairo_t* cr, double w, double h, Court court, const CourtLook& look);

} // namespace art
