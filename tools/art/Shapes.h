#pragma once
// Path builders for the shapes every picture uses: rounded rectangles, the four
// suit signs, stars and regular polygons. Each adds a closed path to the
// context's current path and leaves filling or stroking to the caller.

#include "tools/art/Palette.h"

#include <cairo.h>

namespace art {

/// Suit numbers as the cards use them: 0 hearts, 1 diamonds, 2 clubs, 3 spades.
enum class Suit { Hearts = 0, Diamonds = 1, Clubs = 2, Spades = 3 };

/// True for hearts and diamonds.
constexpr bool IsRed(Suit s) {
    return s == Suit::Hearts || s == Suit::Diamonds;
}

/// A rectangle with round corners of radius r (clamped to half the shorter side).
void RoundedRectPath(cairo_t* cr, double x, double y, double w, double h, double r);

/// The sign of a suit, centred on (cx, cy), filling a square of side `size`.
void SuitPath(cairo_t* cr, Suit suit, double cx, double cy, double size);

/// A star of `points` points centred on (cx, cy); the first point faces up.
void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points);

/// A regular polygon of `sides` sides centred on (cx, cy), first corner facing up.
void PolygonPath(cairo_t* cr, double cx, double cy, double radius, int sides,
                 double startAngle = 0.0);

/// Fills the current path with a vertical gradient from `top` to `bottom` between y0 and y1.
void FillVertical(cairo_t* cr, double y0, double y1, const Rgba& top, const Rgba& bottom,
                  bool preserve = false);

} // namespace art
