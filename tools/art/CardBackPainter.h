#pragma once
// The card backs: four designs on the card's rounded shape with a white margin.

#include <cairo.h>

namespace art {

/// Number of card back designs.
inline constexpr int kCardBackCount = 4;

/// Draws back design `index` (0..kCardBackCount-1) into the box (0, 0, w, h).
void DrawCardBack(cairo_t* cr, double w, double h, int index);

} // namespace art
