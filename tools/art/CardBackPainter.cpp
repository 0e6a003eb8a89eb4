/*
 * Draws a card back in layers: a white card, a coloured field with one of four patterns, a central
 * medallion and a frame line. DrawCardBack chooses colours and pattern by the same index, and
 * clips to the field so that the pattern helpers may draw well past its edges. Sizes are multiples
 * of u, the scale of the requested width against the standard card width, which the helpers
 * receive as a parameter.
 */
#include "tools/art/CardBackPainter.h"

#include "tools/art/FaceStyle.h"
#include "tools/art/Shapes.h"

#include <cmath>
#include <stdexcept>

namespace art {

namespace {
constexpr double kPi = 3.14159265358979323846;

// light and dark shade the field and the medallion; accent colours the medallion's rings and
// emblem, the frame and, with some transparency, the pattern lines.
struct BackColors {
    Rgba light;
    Rgba dark;
    Rgba accent;
};

// Row order is tied to the switch in DrawCardBack and to the emblem chosen in Medallion, so rows
// cannot be reordered alone.
const BackColors kBacks[kCardBackCount] = {
    {Hex(0x2F67A8), Hex(0x14335E), palette::Gold},
    {Hex(0xD43C4C), Hex(0x7C1426), palette::GoldLight},
    {Hex(0x2E9A62), Hex(0x125234), Hex(0xE9F5DA)},
    {Hex(0x7A52B8), Hex(0x3A2266), palette::Gold},
};

// Navy: a lattice of fine gold diamonds.
void Lattice(cairo_t* cr, double w, double h, const BackColors& c, double u) {
    const double step = 16 * u;
    cairo_set_line_width(cr, 1.3 * u);
    SetColor(cr, WithAlpha(c.accent, 0.45));
    // Starts at -h because each line moves h sideways on its way down; beginning at 0 would leave
    // a corner bare.
    for (double d = -h; d < w + h; d += step) {
        cairo_move_to(cr, d, 0);
        cairo_line_to(cr, d + h, h);
        cairo_move_to(cr, d, h);
        cairo_line_to(cr, d + h, 0);
    }
    cairo_stroke(cr);
    for (double y = step / 2; y < h; y += step) {
        for (double x = step / 2; x < w; x += step) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, x, y, 1.4 * u, 0, 2 * kPi);
        }
    }
    SetColor(cr, WithAlpha(c.accent, 0.5));
    cairo_fill(cr);
}

// Crimson: rays from the centre.
void Rays(cairo_t* cr, double w, double h, const BackColors& c, double u) {
    const int rays = 36;
    const double R = std::hypot(w, h);
    // The circle is cut into 36 sectors of 10 degrees and every second one is filled, giving 18
    // rays. Their length is the card's diagonal, so they pass every edge.
    for (int i = 0; i < rays; i += 2) {
        const double a0 = i * 2 * kPi / rays, a1 = (i + 1) * 2 * kPi / rays;
        cairo_move_to(cr, w / 2, h / 2);
        cairo_line_to(cr, w / 2 + R * std::cos(a0), h / 2 + R * std::sin(a0));
        cairo_line_to(cr, w / 2 + R * std::cos(a1), h / 2 + R * std::sin(a1));
        cairo_close_path(cr);
    }
    SetColor(cr, WithAlpha(c.light, 0.55));
    cairo_fill(cr);
    for (double r = 18 * u; r < R; r += 22 * u) {
        cairo_arc(cr, w / 2, h / 2, r, 0, 2 * kPi);
        // Breaks the path after each ring, so the next arc is not joined to it by a line. Radii
        // run 18, 40, 62 and so on, in units of u.
        cairo_new_sub_path(cr);
    }
    cairo_set_line_width(cr, 1.0 * u);
    SetColor(cr, WithAlpha(c.accent, 0.25));
    cairo_stroke(cr);
}

// Emerald: nested chevrons.
void Chevrons(cairo_t* cr, double w, double h, const BackColors& c, double u) {
    const double step = 14 * u;
    cairo_set_line_width(cr, 3 * u);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    // Each chevron dips by 0.35 of the width at the middle, so the rows start well above the card
    // to fill its top.
    for (double y = -w; y < h + w; y += step) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, w / 2, y + w * 0.35);
        cairo_line_to(cr, w, y);
    }
    SetColor(cr, WithAlpha(c.accent, 0.22));
    cairo_stroke(cr);
}

// Violet: a grid of small suit signs in turn.
void SuitGrid(cairo_t* cr, double w, double h, const BackColors& c, double u) {
    const double step = 22 * u;
    int row = 0;
    for (double y = step / 2; y < h + step; y += step * 0.86, ++row) {
        int col = 0;
        // Odd rows shift by half a step, and row + col modulo 4 moves the suit on by one from sign
        // to sign and from row to row.
        for (double x = (row % 2 == 0 ? 0 : step / 2); x < w + step; x += step, ++col) {
            SuitPath(cr, static_cast<Suit>((row + col) % 4), x, y, 10 * u);
        }
    }
    SetColor(cr, WithAlpha(c.accent, 0.30));
    cairo_fill(cr);
}

void Medallion(cairo_t* cr, double w, double h, const BackColors& c, double u, int index) {
    const double cx = w / 2, cy = h / 2;
    cairo_arc(cr, cx, cy, 30 * u, 0, 2 * kPi);
    // The stroke that follows outlines this same circle, so the path has to outlive the fill.
    FillVertical(cr, cy - 30 * u, cy + 30 * u, c.light, c.dark, true);
    cairo_set_line_width(cr, 3 * u);
    SetColor(cr, c.accent);
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, 24 * u, 0, 2 * kPi);
    cairo_set_line_width(cr, 1.2 * u);
    // The accent colour is still the source from the outer ring, so this thinner ring needs no
    // colour of its own.
    cairo_stroke(cr);
    if (index == 3) {
        for (int s = 0; s < 4; ++s) {
            // Places the four signs a quarter turn apart, starting at the top and going clockwise,
            // since y points down.
            const double a = -kPi / 2 + s * kPi / 2;
            SuitPath(cr, static_cast<Suit>(s), cx + 11 * u * std::cos(a), cy + 11 * u * std::sin(a),
                     11 * u);
        }
        SetColor(cr, c.accent);
        cairo_fill(cr);
    } else {
        // Backs 0, 1 and 2 get stars of 4, 8 and 6 points.
        StarPath(cr, cx, cy, 17 * u, 7 * u, index == 1 ? 8 : (index == 2 ? 6 : 4));
        SetColor(cr, c.accent);
        cairo_fill(cr);
    }
}

} // namespace

void DrawCardBack(cairo_t* cr, double w, double h, int index) {
    if (index < 0 || index >= kCardBackCount) {
        throw std::out_of_range("art: no card back " + std::to_string(index));
    }
    const BackColors& c = kBacks[index];
    // Scale comes from the width alone, so a box of other proportions stretches the field but not
    // the line widths or corners.
    const double u = w / kCardWidth;
    // White card with a thin edge.
    RoundedRectPath(cr, 1 * u, 1 * u, w - 2 * u, h - 2 * u, kCardCorner * u);
    SetColor(cr, palette::CardFace);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1.4 * u);
    SetColor(cr, palette::CardEdge);
    cairo_stroke(cr);
    // The printed field.
    const double m = 8 * u;
    cairo_save(cr);
    RoundedRectPath(cr, m, m, w - 2 * m, h - 2 * m, (kCardCorner - 5) * u);
    // The clip keeps the path so the field can be filled from it; the save above is what lets the
    // clip be lifted again.
    cairo_clip_preserve(cr);
    // The inner centre lies a little above the outer one, which puts the brightest spot just over
    // the middle.
    cairo_pattern_t* field = cairo_pattern_create_radial(w / 2, h * 0.45, 0, w / 2, h / 2, h * 0.7);
    AddStop(field, 0, c.light);
    AddStop(field, 1, c.dark);
    cairo_set_source(cr, field);
    cairo_fill(cr);
    cairo_pattern_destroy(field);
    switch (index) {
    case 0:
        Lattice(cr, w, h, c, u);
        break;
    case 1:
        Rays(cr, w, h, c, u);
        break;
    case 2:
        Chevrons(cr, w, h, c, u);
        break;
    // Stands for index 3, as the range check has excluded everything else.
    default:
        SuitGrid(cr, w, h, c, u);
        break;
    }
    Medallion(cr, w, h, c, u, index);
    // Lifts the clip, so the frame line is drawn free of it. That line runs 12 u inside the card's
    // edge, 8 for the field and 4 more.
    cairo_restore(cr);
    // Inner frame line.
    RoundedRectPath(cr, m + 4 * u, m + 4 * u, w - 2 * m - 8 * u, h - 2 * m - 8 * u,
                    (kCardCorner - 7) * u);
    cairo_set_line_width(cr, 1.5 * u);
    SetColor(cr, WithAlpha(c.accent, 0.8));
    cairo_stroke(cr);
}

} // namespace art
