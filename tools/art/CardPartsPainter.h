#pragma once
// The parts a card face is composed of at run time, and the card-sized slot
// pictures of the table. Every function draws into the box (0, 0, w, h).

#include "tools/art/FaceStyle.h"
#include "tools/art/Shapes.h"

#include <cairo.h>

namespace art {

/// The rank glyph in white on transparent, for the game to tint red or black.
void DrawRankMark(cairo_t* cr, double w, double h, const FaceStyle& style, int rankIndex);

/// The small corner suit icon in its suit colour.
void DrawSuitSmall(cairo_t* cr, double w, double h, Suit suit);

/// The large middle suit picture, shaded.
void DrawSuitLarge(cairo_t* cr, double w, double h, Suit suit);

/// The plain card face with rounded corners.
void DrawFaceBlank(cairo_t* cr, double w, double h);

/// An empty pile place: a soft rounded outline.
void DrawPileBase(cairo_t* cr, double w, double h);

/// An empty foundation: the pile outline with a faint suit sign.
void DrawFoundationBase(cairo_t* cr, double w, double h, Suit suit);

/// The empty stock: a recycle sign (turn the waste over) or a lock (no more turns).
void DrawStockSlot(cairo_t* cr, double w, double h, bool refresh);

/// One particle of the foundation burst: a glowing suit sign.
void DrawBurstParticle(cairo_t* cr, double w, double h, Suit suit);

/// The colour a suit is printed in.
Rgba SuitColor(Suit suit);

} // namespace art
