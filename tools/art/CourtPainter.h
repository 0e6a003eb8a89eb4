#pragma once
// The court figures: a jack, a queen and a king for each suit, simple
// geometric portraits of our own, in the look of a face style. Each rank and
// suit has its own figure (CourtDress.h); the suit's colours run through its
// three figures and its sign is on their brooch and robe.

#include "tools/art/CourtDress.h"
#include "tools/art/FaceStyle.h"

#include <cairo.h>

namespace art {

/// Draws the court figure of a rank and suit into the box (0, 0, w, h) in the look of a style.
void DrawCourt(cairo_t* cr, double w, double h, Court court, Suit suit, const CourtLook& look);

} // namespace art
