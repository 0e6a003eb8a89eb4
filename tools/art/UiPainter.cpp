/*
 * Paints window and control pictures onto a cairo context as stacked vector layers. A painter
 * takes the picture's width and height, works from the origin at the top left, and goes from back
 * to front: shadow or base, body, rim, highlight. A layer is a path followed by a fill or stroke
 * that uses it up; where a rim follows, the fill keeps the path so that the stroke traces the same
 * outline. Small insets leave room for the strokes, half of whose width falls outside the path.
 * Source colour and line width stay changed in the context afterwards.
 */
#include "tools/art/UiPainter.h"

#include "tools/art/IconPainter.h"
#include "tools/art/Palette.h"
#include "tools/art/Shapes.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace art {

namespace {
constexpr double kPi = 3.14159265358979323846;

struct SkinColors {
    Rgba top, bottom, edge;
};

// Throws for an index outside 0 to 2. DrawButtonSkin asks for the colours first, so a wrong index
// leaves the picture untouched.
SkinColors SkinOf(int skin) {
    switch (skin) {
    case 0:
        return {palette::GreenTop, palette::GreenBottom, palette::GreenEdge};
    case 1:
        return {palette::BlueTop, palette::BlueBottom, palette::BlueEdge};
    case 2:
        return {palette::GreyTop, palette::GreyBottom, palette::GreyEdge};
    default:
        break;
    }
    throw std::out_of_range("art: no button skin " + std::to_string(skin));
}

} // namespace

void DrawButtonSkin(cairo_t* cr, double w, double h, int skin) {
    const SkinColors c = SkinOf(skin);
    // Radius and depth follow the height alone, so a wider button keeps its corners. At h = 100
    // the radius is 32, the base spans y 10 to 98 and the face 2 to 90, which leaves 8 of the base
    // showing below.
    const double r = h * 0.32;
    const double depth = h * 0.08;
    // The darker base gives the button its thickness.
    RoundedRectPath(cr, 2, 2 + depth, w - 4, h - 4 - depth, r);
    SetColor(cr, c.edge);
    cairo_fill(cr);
    RoundedRectPath(cr, 2, 2, w - 4, h - 4 - depth, r);
    // The last argument keeps the path for the stroke that rims the face.
    FillVertical(cr, 2, h - depth, c.top, c.bottom, true);
    cairo_set_line_width(cr, 2.0);
    SetColor(cr, WithAlpha(c.edge, 0.7));
    cairo_stroke(cr);
    // A gloss along the top half.
    RoundedRectPath(cr, 8, 6, w - 16, (h - depth) * 0.42, r * 0.7);
    FillVertical(cr, 6, 6 + (h - depth) * 0.42, WithAlpha(palette::White, 0.35),
                 WithAlpha(palette::White, 0.05));
}

void DrawWindowPanel(cairo_t* cr, double w, double h) {
    const double r = 40, s = 10;
    // Shadow.
    for (int i = 0; i < 5; ++i) {
        // Each pass grows by 2 on every side, and the radius grows with it to keep the corners
        // concentric. Where all five overlap, the 6 percent layers add up to about 27 percent (1 -
        // 0.94^5), thinning outwards. The last one spans y 8 to h, so a further pass would be cut
        // off at the bottom.
        RoundedRectPath(cr, s - i * 2 + 2, s - i * 2 + 6, w - 2 * s + i * 4 - 4,
                        h - 2 * s + i * 4 - 4, r + i * 2);
        SetColor(cr, WithAlpha(palette::Black(), 0.06));
        cairo_fill(cr);
    }
    RoundedRectPath(cr, s, s, w - 2 * s, h - 2 * s, r);
    SetColor(cr, palette::Cream);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 6);
    SetColor(cr, palette::GoldDark);
    cairo_stroke(cr);
    // Inset and radius both change by 9, so this thin line runs parallel to the rim around the
    // corners too.
    RoundedRectPath(cr, s + 9, s + 9, w - 2 * s - 18, h - 2 * s - 18, r - 9);
    cairo_set_line_width(cr, 2);
    SetColor(cr, WithAlpha(palette::Gold, 0.7));
    cairo_stroke(cr);
}

void DrawWindowTitle(cairo_t* cr, double w, double h) {
    const double r = 36;
    const double line = 6;
    // Drops the current point; otherwise cairo_arc would join it to the arc's start with a line.
    cairo_new_sub_path(cr);
    cairo_arc(cr, w - r, r, r, -kPi / 2, 0);
    cairo_line_to(cr, w, h);
    cairo_line_to(cr, 0, h);
    cairo_arc(cr, r, r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
    FillVertical(cr, 0, h, Hex(0x2D5A8C), palette::NavyDark);
    cairo_rectangle(cr, 0, h - line, w, line);
    SetColor(cr, palette::Gold);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, h - line - 3, w, 3);
    SetColor(cr, WithAlpha(palette::GoldLight, 0.6));
    cairo_fill(cr);
    // A faint sheen near the top.
    cairo_new_sub_path(cr);
    // The arcs share their centres with the bar's corners but are 4 smaller, which gives the same
    // inset of 4 at the top and the sides. The gradient reaches zero alpha at the sheen's flat
    // lower edge, so no seam shows there.
    cairo_arc(cr, w - r, r, r - 4, -kPi / 2, 0);
    cairo_line_to(cr, w - 4, h * 0.45);
    cairo_line_to(cr, 4, h * 0.45);
    cairo_arc(cr, r, r, r - 4, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
    FillVertical(cr, 4, h * 0.45, WithAlpha(palette::White, 0.16), WithAlpha(palette::White, 0.0));
}

void DrawToggle(cairo_t* cr, double w, double h, bool on, bool withKnob) {
    const double m = 3;
    RoundedRectPath(cr, m, m, w - 2 * m, h - 2 * m, (h - 2 * m) / 2);
    if (on) {
        // The shades run in the reverse of DrawButtonSkin's order, bottom colour first.
        FillVertical(cr, m, h - m, palette::GreenBottom, palette::GreenTop, true);
    } else {
        FillVertical(cr, m, h - m, palette::GreyBottom, palette::GreyTop, true);
    }
    cairo_set_line_width(cr, 2.5);
    SetColor(cr, on ? palette::GreenEdge : palette::GreyEdge);
    cairo_stroke(cr);
    // The bare track lets the knob be a separate picture, DrawSwitchKnob, that moves over it.
    if (!withKnob)
        return;
    // The knob keeps 5 clear of the track's outline. With w = 100 and h = 56 its radius is 20, and
    // its centre is at x = 72 when on and 28 when off.
    const double kr = (h - 2 * m) / 2 - 5;
    const double kx = on ? w - m - 5 - kr : m + 5 + kr;
    cairo_arc(cr, kx, h / 2 + 2, kr, 0, 2 * kPi);
    SetColor(cr, WithAlpha(palette::Black(), 0.25));
    cairo_fill(cr);
    cairo_arc(cr, kx, h / 2, kr, 0, 2 * kPi);
    FillVertical(cr, h / 2 - kr, h / 2 + kr, palette::White, Hex(0xE2E6EA));
}

void DrawSwitchKnob(cairo_t* cr, double w, double h) {
    // The margin of 4 leaves room for the shadow, which sits 2 lower and so ends 2 above the
    // bottom edge.
    const double kr = std::min(w, h) / 2 - 4;
    cairo_arc(cr, w / 2, h / 2 + 2, kr, 0, 2 * kPi);
    SetColor(cr, WithAlpha(palette::Black(), 0.25));
    cairo_fill(cr);
    cairo_arc(cr, w / 2, h / 2, kr, 0, 2 * kPi);
    FillVertical(cr, h / 2 - kr, h / 2 + kr, palette::White, Hex(0xE2E6EA));
}

void DrawHudButton(cairo_t* cr, double w, double h) {
    // Half of the 3 wide ring lies outside this radius, so it ends 1.5 short of the nearest edge.
    const double r = std::min(w, h) / 2 - 3;
    cairo_arc(cr, w / 2, h / 2, r, 0, 2 * kPi);
    FillVertical(cr, h / 2 - r, h / 2 + r, Hex(0x000000, 0.30), Hex(0x000000, 0.48), true);
    cairo_set_line_width(cr, 3);
    SetColor(cr, WithAlpha(palette::White, 0.35));
    cairo_stroke(cr);
}

void DrawCheckBadge(cairo_t* cr, double w, double h) {
    const double r = std::min(w, h) / 2 - 3;
    cairo_arc(cr, w / 2, h / 2, r, 0, 2 * kPi);
    FillVertical(cr, h / 2 - r, h / 2 + r, palette::GreenTop, palette::GreenBottom, true);
    cairo_set_line_width(cr, 4);
    SetColor(cr, palette::White);
    cairo_stroke(cr);
    // Shifting by a fifth centres the icon's 60 percent box: at w = 100 it spans 20 to 80. The
    // restore takes the shift back for whatever is drawn next.
    cairo_save(cr);
    cairo_translate(cr, w * 0.2, h * 0.2);
    DrawIcon(cr, Icon::Check, w * 0.6, h * 0.6, palette::White);
    cairo_restore(cr);
}

void DrawCalendarCell(cairo_t* cr, double w, double h, CellState state) {
    const double m = 4, r = w * 0.18;
    RoundedRectPath(cr, m, m, w - 2 * m, h - 2 * m, r);
    // Each case has to use up the path made above, by a fill or by a stroke after a keeping fill.
    // A new state needs its own case, or its cell stays blank with the path still pending.
    switch (state) {
    case CellState::Playable:
        FillVertical(cr, m, h - m, palette::White, palette::Cream, true);
        cairo_set_line_width(cr, 2);
        SetColor(cr, palette::CreamShade);
        cairo_stroke(cr);
        break;
    case CellState::Locked:
        SetColor(cr, Hex(0xDDD8CE, 0.55));
        cairo_fill(cr);
        break;
    case CellState::Today:
        FillVertical(cr, m, h - m, palette::GoldLight, Hex(0xF7D88A), true);
        cairo_set_line_width(cr, 5);
        SetColor(cr, palette::GoldDark);
        cairo_stroke(cr);
        break;
    case CellState::Selected:
        FillVertical(cr, m, h - m, palette::BlueTop, palette::BlueBottom, true);
        cairo_set_line_width(cr, 3);
        SetColor(cr, palette::BlueEdge);
        cairo_stroke(cr);
        break;
    }
}

void DrawHalo(cairo_t* cr, double w, double h) {
    const double r = std::min(w, h) / 2;
    // The gradient runs between two circles, and inside the inner one the first, clear stop goes
    // on. With r = 100 the middle is clear up to 55, the gold is strongest near 71 and it fades
    // out at 100.
    cairo_pattern_t* p = cairo_pattern_create_radial(w / 2, h / 2, r * 0.55, w / 2, h / 2, r);
    AddStop(p, 0, WithAlpha(palette::Gold, 0.0));
    AddStop(p, 0.35, WithAlpha(palette::Gold, 0.9));
    AddStop(p, 0.6, WithAlpha(palette::GoldLight, 0.55));
    AddStop(p, 1, WithAlpha(palette::Gold, 0.0));
    cairo_set_source(cr, p);
    cairo_arc(cr, w / 2, h / 2, r, 0, 2 * kPi);
    cairo_fill(cr);
    // The context holds its own reference to its source, so this gives up only the one from the
    // create call.
    cairo_pattern_destroy(p);
}

void DrawProgressTrack(cairo_t* cr, double w, double h) {
    RoundedRectPath(cr, 2, 2, w - 4, h - 4, (h - 4) / 2);
    SetColor(cr, Hex(0x000000, 0.22));
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 2);
    SetColor(cr, WithAlpha(palette::White, 0.5));
    cairo_stroke(cr);
}

void DrawProgressFill(cairo_t* cr, double w, double h) {
    // The outline equals DrawProgressTrack's, so at equal sizes the fill covers the track exactly;
    // change the two together.
    RoundedRectPath(cr, 2, 2, w - 4, h - 4, (h - 4) / 2);
    FillVertical(cr, 2, h - 2, palette::GoldLight, palette::GoldDark);
    // The radius stays just under half of the gloss height: at h = 30 they are 4.4 and 9.
    RoundedRectPath(cr, 6, 5, w - 12, (h - 10) * 0.45, (h - 10) * 0.22);
    SetColor(cr, WithAlpha(palette::White, 0.35));
    cairo_fill(cr);
}

void DrawStatusStrip(cairo_t* cr, double w, double h) {
    RoundedRectPath(cr, 1, 1, w - 2, h - 2, (h - 2) / 2);
    SetColor(cr, Hex(0x000000, 0.32));
    cairo_fill(cr);
}

} // namespace art
