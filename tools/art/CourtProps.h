#pragma once
// What a court figure holds, with the hand that holds it: sceptre, sword,
// axe and orb for the kings, rose, fan, tulip and mirror for the queens,
// pennant, halberd, horn and bow for the jacks.

#include "tools/art/CourtDress.h"
#include "tools/art/CourtPen.h"

namespace art::court {

/// Draws the figure's held thing and the hand on it.
void DrawHeld(cairo_t* cr, const Pen& pen, const Body& b, const CourtDress& dress);

} // namespace art::court
