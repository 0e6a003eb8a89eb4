/*
 * Paints a table background in two layers: a radial light from the felt's two colours, then a
 * faint white pattern over it. DrawBackground picks the felt by index and passes its pattern
 * number to Pattern, which scales its spacing and line widths to the box.
 */
#include "tools/art/BackgroundPainter.h"

#include "tools/art/Palette.h"
#include "tools/art/Shapes.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace art {

namespace {
constexpr double kPi = 3.14159265358979323846;

struct Felt {
    Rgba centre;
    Rgba edge;
    int pattern; // 0 lattice, 1 dots, 2 stripes, 3 rings
};

// The row number is the background index, and a further row needs kBackgroundCount raised with it.
const Felt kFelts[kBackgroundCount] = {
    {Hex(0x2F9460), Hex(0x0C4026), 0},
    {Hex(0x2D74B0), Hex(0x0B2645), 1},
    {Hex(0x9A3346), Hex(0x3A0D18), 2},
    {Hex(0x3F5566), Hex(0x131C24), 3},
};

void Pattern(cairo_t* cr, double w, double h, int pattern) {
    // Pattern sizes are meant for a shorter side of 540: at 270, u is 0.5 and the lattice step 18.
    const double u = std::min(w, h) / 540.0;
    SetColor(cr, WithAlpha(palette::White, 0.045));
    switch (pattern) {
    case 0: {
        const double step = 36 * u;
        cairo_set_line_width(cr, 1.2 * u);
        // Each diagonal runs h sideways over the full height, so starting at -h is what covers the
        // left corner.
        for (double d = -h; d < w + h; d += step) {
            cairo_move_to(cr, d, 0);
            cairo_line_to(cr, d + h, h);
            cairo_move_to(cr, d, h);
            cairo_line_to(cr, d + h, 0);
        }
        cairo_stroke(cr);
        break;
    }
    case 1: {
        const double step = 24 * u;
        int row = 0;
        for (double y = 0; y < h + step; y += step, ++row) {
            // Odd rows start half a step in, which staggers the dots.
            for (double x = (row % 2) * step / 2; x < w + step; x += step) {
                cairo_new_sub_path(cr);
                cairo_arc(cr, x, y, 2.2 * u, 0, 2 * kPi);
            }
        }
        cairo_fill(cr);
        break;
    }
    case 2: {
        const double step = 30 * u;
        cairo_set_line_width(cr, 8 * u);
        for (double d = -h; d < w + h; d += step) {
            cairo_move_to(cr, d, 0);
            cairo_line_to(cr, d + h, h);
        }
        cairo_stroke(cr);
        break;
    }
    default: {
        const double R = std::hypot(w, h);
        cairo_set_line_width(cr, 1.5 * u);
        // Rings share their centre with the light in DrawBackground; the diagonal as limit carries
        // them past the corners.
        for (double r = 40 * u; r < R; r += 40 * u) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, w / 2, h * 0.42, r, 0, 2 * kPi);
        }
        cairo_stroke(cr);
        break;
    }
    }
}

} // namespace

void DrawBackground(cairo_t* cr, double w, double h, int index) {
    if (index < 0 || index >= kBackgroundCount) {
        throw std::out_of_range("art: no background " + std::to_string(index));
    }
    const Felt& f = kFelts[index];
    // A light from above the table's middle, darker towards every edge.
    const double cx = w / 2, cy = h * 0.42;
    // No corner is farther than 0.58 of the diagonal from this centre, so the whole box lies
    // inside the gradient.
    const double R = std::hypot(w, h) * 0.62;
    cairo_pattern_t* light = cairo_pattern_create_radial(cx, cy, 0, cx, cy, R);
    AddStop(light, 0, f.centre);
    AddStop(light, 0.55, Mix(f.centre, f.edge, 0.45));
    AddStop(light, 1, f.edge);
    cairo_set_source(cr, light);
    // Paints everything inside the current clip, not just the box, so a caller with a larger
    // surface must clip first.
    cairo_paint(cr);
    cairo_pattern_destroy(light);
    Pattern(cr, w, h, f.pattern);
}

} // namespace art
