/*
 * Adds outlines to the context's current path; FillVertical is the exception and paints the path
 * it finds. Suit signs are defined once around the origin, in a box from -0.5 to 0.5, and SuitPath
 * moves and scales them into place. The overlapping parts of clubs and spades rely on cairo's
 * default winding rule to fill solid. Since the builders add to what is already there, a caller
 * wanting a lone shape starts with an empty path.
 */
#include "tools/art/Shapes.h"

#include "tools/art/Palette.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {
constexpr double kPi = 3.14159265358979323846;

// Heart in a unit box centred on the origin (y down), tip at the bottom.
void UnitHeart(cairo_t* cr) {
    cairo_move_to(cr, 0.0, 0.46);
    cairo_curve_to(cr, -0.14, 0.30, -0.50, 0.08, -0.50, -0.17);
    cairo_curve_to(cr, -0.50, -0.36, -0.36, -0.47, -0.22, -0.47);
    cairo_curve_to(cr, -0.10, -0.47, -0.03, -0.40, 0.0, -0.30);
    cairo_curve_to(cr, 0.03, -0.40, 0.10, -0.47, 0.22, -0.47);
    cairo_curve_to(cr, 0.36, -0.47, 0.50, -0.36, 0.50, -0.17);
    cairo_curve_to(cr, 0.50, 0.08, 0.14, 0.30, 0.0, 0.46);
    cairo_close_path(cr);
}

// Diamond with gently curved sides.
void UnitDiamond(cairo_t* cr) {
    cairo_move_to(cr, 0.0, -0.50);
    cairo_curve_to(cr, 0.12, -0.30, 0.25, -0.14, 0.40, 0.0);
    cairo_curve_to(cr, 0.25, 0.14, 0.12, 0.30, 0.0, 0.50);
    cairo_curve_to(cr, -0.12, 0.30, -0.25, 0.14, -0.40, 0.0);
    cairo_curve_to(cr, -0.25, -0.14, -0.12, -0.30, 0.0, -0.50);
    cairo_close_path(cr);
}

// A flared stem shared by clubs and spades, wound the same way (clockwise on
// screen) as the lobes so that overlaps add up instead of cutting holes.
void UnitStem(cairo_t* cr, double top) {
    cairo_move_to(cr, 0.05, top);
    cairo_curve_to(cr, 0.055, 0.30, 0.14, 0.42, 0.24, 0.48);
    cairo_line_to(cr, -0.24, 0.48);
    cairo_curve_to(cr, -0.14, 0.42, -0.055, 0.30, -0.05, top);
    cairo_close_path(cr);
}

// The three lobes do not touch: the lower two are 0.51 apart and the upper one about 0.417 from
// either, against two radii of 0.41. The triangle bridges them, with its corners inside the lobes.
void UnitClub(cairo_t* cr) {
    const double r = 0.205;
    // Without a new subpath, cairo_arc would draw a line from the current point to the start of
    // the circle.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0.0, -0.255, r, 0, 2 * kPi);
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    cairo_arc(cr, -0.255, 0.075, r, 0, 2 * kPi);
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0.255, 0.075, r, 0, 2 * kPi);
    cairo_close_path(cr);
    // Fill the gap between the three lobes.
    cairo_move_to(cr, 0.0, -0.12);
    cairo_line_to(cr, 0.16, 0.10);
    cairo_line_to(cr, -0.16, 0.10);
    cairo_close_path(cr);
    UnitStem(cr, 0.0);
}

void UnitSpade(cairo_t* cr) {
    cairo_move_to(cr, 0.0, -0.50);
    cairo_curve_to(cr, 0.14, -0.30, 0.50, -0.12, 0.50, 0.10);
    cairo_curve_to(cr, 0.50, 0.27, 0.37, 0.36, 0.24, 0.36);
    cairo_curve_to(cr, 0.14, 0.36, 0.06, 0.35, 0.0, 0.34);
    cairo_curve_to(cr, -0.06, 0.35, -0.14, 0.36, -0.24, 0.36);
    cairo_curve_to(cr, -0.37, 0.36, -0.50, 0.27, -0.50, 0.10);
    cairo_curve_to(cr, -0.50, -0.12, -0.14, -0.30, 0.0, -0.50);
    cairo_close_path(cr);
    // The stem starts at 0.18, inside the body that ends at 0.34 in the middle, so no gap opens
    // between them.
    UnitStem(cr, 0.18);
}
} // namespace

void RoundedRectPath(cairo_t* cr, double x, double y, double w, double h, double r) {
    // A radius of 30 on a 100 x 40 box becomes 20, giving round ends; a negative one becomes 0.
    // The straight sides need no calls of their own, since cairo_arc draws a line from the end of
    // the previous arc.
    r = std::max(0.0, std::min(r, std::min(w, h) / 2.0));
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

void SuitPath(cairo_t* cr, Suit suit, double cx, double cy, double size) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, size, size);
    switch (suit) {
    case Suit::Hearts:
        UnitHeart(cr);
        break;
    case Suit::Diamonds:
        UnitDiamond(cr);
        break;
    case Suit::Clubs:
        UnitClub(cr);
        break;
    case Suit::Spades:
        UnitSpade(cr);
        break;
    }
    // The path outlives the restore, as cairo keeps it outside the saved state. The caller's scale
    // is back by then, so a later stroke has its line width in the caller's units.
    cairo_restore(cr);
}

void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points) {
    for (int i = 0; i < points * 2; ++i) {
        // Corners alternate between the outer and inner radius: 5 points make 10 corners, 36
        // degrees apart, the first at -90 degrees, which is up because y grows downwards.
        const double a = -kPi / 2 + i * kPi / points;
        const double r = (i % 2 == 0) ? outer : inner;
        if (i == 0) {
            cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        } else {
            cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        }
    }
    cairo_close_path(cr);
}

void PolygonPath(cairo_t* cr, double cx, double cy, double radius, int sides, double startAngle) {
    for (int i = 0; i < sides; ++i) {
        // startAngle is in radians, and a positive one turns the corners clockwise on screen.
        const double a = -kPi / 2 + startAngle + i * 2 * kPi / sides;
        if (i == 0) {
            cairo_move_to(cr, cx + radius * std::cos(a), cy + radius * std::sin(a));
        } else {
            cairo_line_to(cr, cx + radius * std::cos(a), cy + radius * std::sin(a));
        }
    }
    cairo_close_path(cr);
}

void FillVertical(cairo_t* cr, double y0, double y1, const Rgba& top, const Rgba& bottom,
                  bool preserve) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    AddStop(p, 0, top);
    AddStop(p, 1, bottom);
    cairo_set_source(cr, p);
    if (preserve) {
        cairo_fill_preserve(cr);
    } else {
        cairo_fill(cr);
    }
    // The context holds its own reference, so the gradient stays the current source; a stroke that
    // follows needs its colour set first.
    cairo_pattern_destroy(p);
}

} // namespace art
