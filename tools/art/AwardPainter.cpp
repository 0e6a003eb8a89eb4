/*
 * Paints the award pictures as vector shapes in fractions of a box that starts at the origin. Each
 * drawing function lays a path, sets a colour or gradient, and fills or strokes it, which also
 * clears the path unless the preserving call is used. Later shapes cover earlier ones, so the
 * order of the steps is the layering. CupPath and Handles just lay paths, shared by the trophy and
 * the small cup, and leave colouring to their caller.
 */
#include "tools/art/AwardPainter.h"

#include "tools/art/CardBackPainter.h"
#include "tools/art/FaceStyle.h"
#include "tools/art/Palette.h"
#include "tools/art/Shapes.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace art {

namespace {
constexpr double kPi = 3.14159265358979323846;

// Three shades of one metal: light to dark run across the disc as a gradient, and dark also
// colours the inner ring and the star's shadow.
struct Metal {
    Rgba light, base, dark;
};

// Covers types 1 to 3. DrawMedal handles type 0 before calling this, and any other value throws
// before anything is drawn.
Metal MetalOf(int type) {
    switch (type) {
    case 1:
        return {Hex(0xF0B27A), palette::Bronze, palette::BronzeDark};
    case 2:
        return {Hex(0xFFFFFF), palette::Silver, palette::SilverDark};
    case 3:
        return {palette::GoldLight, palette::Gold, palette::GoldDark};
    default:
        break;
    }
    throw std::out_of_range("art: no medal " + std::to_string(type));
}

// The strips mirror each other and cross at their lower ends: with w = 100 both cover x 44 to 56
// there. The right one is painted second, so colour b lies on top.
void Ribbon(cairo_t* cr, double w, double h, Rgba a, Rgba b) {
    const double cx = w / 2;
    for (int side : {-1, 1}) {
        cairo_move_to(cr, cx + side * w * 0.05, h * 0.02);
        cairo_line_to(cr, cx + side * w * 0.30, h * 0.02);
        cairo_line_to(cr, cx + side * w * 0.17, h * 0.46);
        cairo_line_to(cr, cx - side * w * 0.06, h * 0.46);
        cairo_close_path(cr);
        SetColor(cr, side < 0 ? a : b);
        cairo_fill(cr);
    }
}

// A cup with two handles on a stepped foot, in the box (0,0,w,h).
void CupPath(cairo_t* cr, double w, double h) {
    // The outline runs clockwise from the left rim and is symmetric about w / 2. A point changed
    // on one side needs its partner changed too, such as 0.66 with 0.34.
    cairo_move_to(cr, w * 0.22, h * 0.08);
    cairo_line_to(cr, w * 0.78, h * 0.08);
    cairo_curve_to(cr, w * 0.78, h * 0.45, w * 0.66, h * 0.58, w * 0.54, h * 0.62);
    cairo_line_to(cr, w * 0.54, h * 0.74);
    cairo_line_to(cr, w * 0.68, h * 0.80);
    cairo_line_to(cr, w * 0.68, h * 0.90);
    cairo_line_to(cr, w * 0.32, h * 0.90);
    cairo_line_to(cr, w * 0.32, h * 0.80);
    cairo_line_to(cr, w * 0.46, h * 0.74);
    cairo_line_to(cr, w * 0.46, h * 0.62);
    cairo_curve_to(cr, w * 0.34, h * 0.58, w * 0.22, h * 0.45, w * 0.22, h * 0.08);
    cairo_close_path(cr);
}

void Handles(cairo_t* cr, double w, double h) {
    for (int side : {-1, 1}) {
        const double x = side < 0 ? w * 0.22 : w * 0.78;
        // Without a new sub-path cairo_arc would draw a line from the end of the first handle to
        // the start of the second. The left arc sweeps 90 to 270 degrees, the right -90 to 90, so
        // both bulge outwards.
        cairo_new_sub_path(cr);
        cairo_arc(cr, x, h * 0.24, w * 0.13, side < 0 ? kPi * 0.5 : -kPi * 0.5,
                  side < 0 ? kPi * 1.5 : kPi * 0.5);
    }
}

} // namespace

void DrawMedal(cairo_t* cr, double w, double h, int type) {
    // The disc sits below the middle to leave room for the ribbon: in a 100 x 100 box its centre
    // is (50, 62) and its radius 34, so it ends at y = 96.
    const double cx = w / 2, cy = h * 0.62, r = std::min(w, h) * 0.34;
    if (type == 0) {
        cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
        SetColor(cr, Hex(0x000000, 0.18));
        // The circle is kept after the fill because the dashed stroke below follows the same path.
        cairo_fill_preserve(cr);
        const double dash[] = {r * 0.16, r * 0.1};
        cairo_set_dash(cr, dash, 2, 0);
        cairo_set_line_width(cr, r * 0.08);
        SetColor(cr, Hex(0xB8B0A0));
        cairo_stroke(cr);
        // The dash pattern stays in the context after a stroke, so it is cleared or the caller's
        // next lines would be dashed.
        cairo_set_dash(cr, nullptr, 0, 0);
        StarPath(cr, cx, cy, r * 0.5, r * 0.22, 5);
        SetColor(cr, Hex(0xB8B0A0, 0.7));
        cairo_fill(cr);
        return;
    }
    const Metal m = MetalOf(type);
    Ribbon(cr, w, h, Hex(0x2F6DB0), Hex(0xD62839));
    // The shadow is the same disc moved down by 6% of the radius; the metal disc then covers all
    // but a thin crescent.
    cairo_arc(cr, cx, cy + r * 0.06, r, 0, 2 * kPi);
    SetColor(cr, WithAlpha(palette::Black(), 0.25));
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_pattern_t* p = cairo_pattern_create_linear(cx - r, cy - r, cx + r, cy + r);
    AddStop(p, 0, m.light);
    AddStop(p, 0.5, m.base);
    AddStop(p, 1, m.dark);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_arc(cr, cx, cy, r * 0.78, 0, 2 * kPi);
    cairo_set_line_width(cr, r * 0.06);
    SetColor(cr, WithAlpha(m.dark, 0.8));
    cairo_stroke(cr);
    // The dark star goes first and slightly lower, so it shows as a shadow under the light one.
    StarPath(cr, cx, cy + r * 0.03, r * 0.52, r * 0.22, 5);
    SetColor(cr, m.dark);
    cairo_fill(cr);
    StarPath(cr, cx, cy, r * 0.52, r * 0.22, 5);
    SetColor(cr, m.light);
    cairo_fill(cr);
}

void DrawTrophy(cairo_t* cr, double w, double h) {
    // The handles are stroked before the cup so that the cup body hides the ends of their arcs.
    Handles(cr, w, h);
    cairo_set_line_width(cr, w * 0.05);
    SetColor(cr, palette::GoldDark);
    cairo_stroke(cr);
    CupPath(cr, w, h);
    cairo_pattern_t* p = cairo_pattern_create_linear(w * 0.2, 0, w * 0.8, 0);
    AddStop(p, 0, palette::GoldDark);
    AddStop(p, 0.35, palette::GoldLight);
    AddStop(p, 0.6, palette::Gold);
    AddStop(p, 1, palette::GoldDark);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    // Releasing the pattern here is fine because the context holds its own reference while it is
    // the source.
    cairo_pattern_destroy(p);
    cairo_set_line_width(cr, w * 0.012);
    SetColor(cr, palette::GoldDark);
    cairo_stroke(cr);
    StarPath(cr, w * 0.5, h * 0.3, w * 0.12, w * 0.05, 5);
    SetColor(cr, palette::White);
    cairo_fill(cr);
    // The plinth is wider than the cup's foot, 0.48 against 0.36 of the width, and starts at the
    // foot's lower edge, covering the outline there.
    RoundedRectPath(cr, w * 0.26, h * 0.9, w * 0.48, h * 0.07, w * 0.015);
    SetColor(cr, Hex(0x5A3A1A));
    cairo_fill(cr);
}

void DrawLostCards(cairo_t* cr, double w, double h) {
    // Card height follows from the width through the standard card ratio, so h affects only where
    // the cards sit.
    const double cw = w * 0.38, ch = cw * kCardHeight / kCardWidth;
    const double angles[] = {-0.5, -0.15, 0.25};
    for (int i = 0; i < 3; ++i) {
        cairo_save(cr);
        // Moves, turns and moves back so that each card rotates about its own centre. The centres
        // lie at 0.32, 0.50 and 0.68 of the width, and the angles are in radians.
        cairo_translate(cr, w * (0.32 + 0.18 * i), h * 0.55);
        cairo_rotate(cr, angles[i]);
        cairo_translate(cr, -cw / 2, -ch / 2);
        DrawCardBack(cr, cw, ch, i == 1 ? 0 : 2);
        cairo_restore(cr);
    }
}

void DrawLaurel(cairo_t* cr, double w, double h) {
    const double cx = w / 2, cy = h * 0.5, R = std::min(w, h) * 0.38;
    const int leaves = 8;
    // Angles in radians measured from the bottom of the ring. The eighth leaf pair starts at 0.32
    // + 7 * 0.31 = 2.49, about 0.65 short of the top, which keeps the wreath open.
    const double first = 0.32, step = 0.31;
    for (int side : {1, -1}) {
        // side +1 climbs the left half from the bottom, -1 the right half.
        const double last = first + (leaves - 1) * step;
        // cairo_arc sweeps towards larger angles, and with y pointing down these run from the
        // bottom up the left side. The right stem therefore has its ends swapped, or it would go
        // the long way round.
        if (side > 0) {
            cairo_arc(cr, cx, cy, R, kPi / 2 + 0.12, kPi / 2 + last + 0.1);
        } else {
            cairo_arc(cr, cx, cy, R, kPi / 2 - last - 0.1, kPi / 2 - 0.12);
        }
        cairo_set_line_width(cr, R * 0.04);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        SetColor(cr, Hex(0x2E6B2E));
        cairo_stroke(cr);
        for (int i = 0; i < leaves; ++i) {
            const double t = kPi / 2 + side * (first + i * step);
            const double x = cx + R * std::cos(t), y = cy + R * std::sin(t);
            // Upwards along the ring.
            const double dx = side * -std::sin(t), dy = side * std::cos(t);
            // A leaf is drawn pointing up, and turning (0, -1) by an angle a gives (sin a, -cos
            // a), hence this argument order. At the ring's leftmost point the direction is (0, -1)
            // and the angle 0.
            const double along = std::atan2(dx, -dy);
            // Leaves shrink as they climb, from 0.30 R at the first to 0.216 R at the eighth.
            const double lh = R * (0.30 - 0.012 * i), lw = lh * 0.36;
            for (double tilt : {-0.42, 0.42}) {
                cairo_save(cr);
                cairo_translate(cr, x, y);
                cairo_rotate(cr, along + tilt);
                cairo_move_to(cr, 0, 0);
                cairo_curve_to(cr, lw, -lh * 0.3, lw, -lh * 0.8, 0, -lh);
                cairo_curve_to(cr, -lw, -lh * 0.8, -lw, -lh * 0.3, 0, 0);
                cairo_close_path(cr);
                // Restoring resets the transform but not the path, whose points were already
                // placed. All 16 leaves of a side thus gather in one path and share the gradient
                // filled below.
                cairo_restore(cr);
            }
        }
        FillVertical(cr, cy - R * 1.3, cy + R * 1.3, Hex(0x8CD47A), Hex(0x2E7D32));
    }
}

void DrawBestTimeBurst(cairo_t* cr, double w, double h) {
    const double cx = w / 2, cy = h / 2, R = std::min(w, h) / 2;
    const int rays = 20;
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, R * 0.1, cx, cy, R);
    AddStop(p, 0, WithAlpha(palette::GoldLight, 0.95));
    AddStop(p, 0.5, WithAlpha(palette::Gold, 0.55));
    // The outer stop is fully transparent, so the rays fade out instead of ending in a hard edge.
    AddStop(p, 1, WithAlpha(palette::Gold, 0.0));
    for (int i = 0; i < rays; ++i) {
        // Rays are 18 degrees apart and reach 4.95 degrees to each side, so each lit wedge is 9.9
        // degrees wide with 8.1 degrees of gap.
        const double a = i * 2 * kPi / rays, da = kPi / rays * 0.55;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + R * std::cos(a - da), cy + R * std::sin(a - da));
        cairo_line_to(cr, cx + R * std::cos(a + da), cy + R * std::sin(a + da));
        cairo_close_path(cr);
    }
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    for (int i = 0; i < 6; ++i) {
        const double a = i * kPi / 3 + 0.4;
        StarPath(cr, cx + R * 0.62 * std::cos(a), cy + R * 0.62 * std::sin(a), R * 0.07, R * 0.025,
                 4);
    }
    SetColor(cr, palette::White);
    cairo_fill(cr);
}

void DrawDayMedalMark(cairo_t* cr, double w, double h) {
    // The rim stroke reaches r * 0.05 beyond the circle, so the margin of 2 contains it up to r =
    // 40.
    const double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2 - 2;
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_pattern_t* p = cairo_pattern_create_linear(cx - r, cy - r, cx + r, cy + r);
    AddStop(p, 0, palette::GoldLight);
    AddStop(p, 0.5, palette::Gold);
    AddStop(p, 1, palette::GoldDark);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    cairo_set_line_width(cr, r * 0.1);
    SetColor(cr, palette::GoldDark);
    cairo_stroke(cr);
    StarPath(cr, cx, cy + r * 0.04, r * 0.6, r * 0.26, 5);
    SetColor(cr, palette::White);
    cairo_fill(cr);
}

void DrawCupMark(cairo_t* cr, double w, double h) {
    Handles(cr, w, h);
    cairo_set_line_width(cr, w * 0.08);
    SetColor(cr, palette::GoldDark);
    cairo_stroke(cr);
    CupPath(cr, w, h);
    FillVertical(cr, 0, h, palette::GoldLight, palette::GoldDark);
}

} // namespace art
