#pragma once
// Composes whole cards from the face parts the way the table does at run time
// (blank, tinted rank mark, small suit, large suit or court picture). Used for
// the face-style previews, the splash picture and the contact sheet.

#include "tools/art/FaceStyle.h"

#include <cairo.h>

namespace art {

/// Draws a face-up card of a style with its top-left corner at (x, y), `width` wide.
void ComposeCardFace(cairo_t* cr, double x, double y, double width, const FaceStyle& style,
                     int suit, int rankIndex);

/// Draws a card back with its top-left corner at (x, y), `width` wide.
void ComposeCardBack(cairo_t* cr, double x, double y, double width, int backIndex);

/// A soft drop shadow under a card at (x, y), `width` wide.
void CardShadow(cairo_t* cr, double x, double y, double width);

} // namespace art
