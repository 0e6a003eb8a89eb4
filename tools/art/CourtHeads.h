#pragma once
// The heads of the court figures: what falls behind the body (a veil, a hood)
// and behind the head (long hair), the head with its hair, beard and face, and the headwear.

#include "tools/art/CourtDress.h"
#include "tools/art/CourtPen.h"

namespace art::court {

/// A veil or the back of a hood: drawn before the robe.
void DrawBehindBody(cairo_t* cr, const Pen& pen, const Body& b, const CourtDress& dress);

/// Long hair: drawn over the robe, before the neck and head.
void DrawBehindHead(cairo_t* cr, const Pen& pen, const Body& b, const CourtDress& dress);

/// The neck and head, the hair on it, the beard and the face.
void DrawHead(cairo_t* cr, const Pen& pen, const Body& b, const CourtDress& dress);

/// The crown, tiara, wreath, cap or hat, drawn last.
void DrawHeadwear(cairo_t* cr, const Pen& pen, const Body& b, const CourtDress& dress);

} // namespace art::court
