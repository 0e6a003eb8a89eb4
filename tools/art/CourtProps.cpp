// Index
//   1. the hand and the kings' things: sceptre, sword, axe, orb
//   2. the queens' things: rose, fan, tulip, mirror
//   3. the jacks' things: pennant, halberd, horn, bow
//   4. choosing by the dress

#include "tools/art/CourtProps.h"

#include <algorithm>
#include <cmath>

namespace art::court {

namespace {

// Every thing is drawn for the right-hand side; s mirrors it (1 right, -1 left).
struct Held {
    // The pen and body are held by reference, so a Held must not outlive the DrawHeld call that
    // builds it.
    cairo_t* cr;
    const Pen& pen;
    const Body& b;
    double s;

    // Turns a share of the half shoulder width into an x on the figure's side. With cx = 43 and
    // shoulder = 39.56, X(0.5) is 62.78 on the right and 23.22 on the left.
    double X(double shoulders) const { return b.cx + s * b.shoulder * shoulders; }
    // Each thing calls this last, so that the hand lies over the shaft or handle and seems to grip
    // it.
    void Hand(double x, double y) const {
        cairo_arc(cr, x, y, b.r * 0.24, 0, 2 * kPi);
        pen.Fill(kSkin);
    }
    // Rod sets round caps, so the line reaches w / 2 beyond both end points; joints between parts
    // rely on that overlap.
    void Line(double x0, double y0, double x1, double y1, double w, Rgba c) const {
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x1, y1);
        pen.Rod(w, c);
    }
    // The gradient spans exactly the ball's height, so the full light and dark tones fall on its
    // top and bottom edges.
    void Ball(double x, double y, double r, Rgba light, Rgba dark) const {
        cairo_arc(cr, x, y, r, 0, 2 * kPi);
        pen.Gradient(y - r, y + r, light, dark);
    }

    // ---- 1. the hand and the kings' things ----------------------------------------------------

    void Sceptre() const {
        // The shaft leans: its top is at 0.62 of the half shoulder width and its foot at 0.5,
        // nearer the middle.
        const double r = b.r, x0 = X(0.62), x1 = X(0.5);
        Line(x0, b.neckY + r * 0.5, x1, b.bottom - r * 0.1, r * 0.18, palette::GoldDark);
        Ball(x0, b.neckY + r * 0.3, r * 0.3, palette::GoldLight, palette::GoldDark);
        // The cross starts just inside the ball, whose top is level with neckY, so no gap shows
        // between them.
        Line(x0, b.neckY - r * 0.22, x0, b.neckY + r * 0.02, r * 0.1, palette::GoldDark);
        Line(x0 - r * 0.12, b.neckY - r * 0.12, x0 + r * 0.12, b.neckY - r * 0.12, r * 0.1,
             palette::GoldDark);
        // The shaft is slanted, so the hand's x is interpolated between its ends. With the hand
        // 30.1 below the neck and 131.2 from neck to hem, it moves 23% of the way from x0 to x1.
        // Change the slant and the hand follows.
        Hand(x0 + (x1 - x0) * (b.handY - b.neckY) / (b.bottom - b.neckY), b.handY);
    }

    void Sword() const {
        // The guard sits 0.32 r above the hand's centre. The hand's radius of 0.24 r and half the
        // guard's thickness, 0.08 r, add up to just that, so the two touch without overlapping.
        const double r = b.r, x = X(0.74), guard = b.handY - r * 0.32;
        const double tip = b.headY - r * 0.5, half = r * 0.15;
        cairo_move_to(cr, x - half, guard);
        cairo_line_to(cr, x - half, tip + r * 0.35);
        cairo_line_to(cr, x, tip);
        cairo_line_to(cr, x + half, tip + r * 0.35);
        cairo_line_to(cr, x + half, guard);
        cairo_close_path(cr);
        pen.Gradient(tip, guard, palette::White, kSteel);
        Line(x, tip + r * 0.45, x, guard - r * 0.1, r * 0.05, kSteelDark);
        Line(x - r * 0.42, guard, x + r * 0.42, guard, r * 0.16, palette::GoldDark);
        Line(x, guard, x, b.handY + r * 0.42, r * 0.13, kWood);
        Ball(x, b.handY + r * 0.48, r * 0.13, palette::GoldLight, palette::GoldDark);
        Hand(x, b.handY);
    }

    void Axe() const {
        const double r = b.r, x = X(0.56), head = b.neckY - r * 0.55;
        // The haft is drawn before the blade, so the blade's straight inner edge and the gold boss
        // cover it.
        Line(x, head - r * 0.55, x, b.bottom - r * 0.1, r * 0.16, kWood);
        // A crescent blade on the outer side of the haft.
        cairo_move_to(cr, x, head - r * 0.32);
        // Only x offsets carry s, which turns the blade outward on either side while its heights
        // stay the same.
        cairo_curve_to(cr, x + s * r * 0.4, head - r * 0.5, x + s * r * 0.7, head - r * 0.75,
                       x + s * r * 0.75, head - r * 0.7);
        cairo_curve_to(cr, x + s * r * 0.92, head - r * 0.2, x + s * r * 0.92, head + r * 0.3,
                       x + s * r * 0.75, head + r * 0.75);
        cairo_curve_to(cr, x + s * r * 0.65, head + r * 0.72, x + s * r * 0.4, head + r * 0.5,
                       x, head + r * 0.32);
        cairo_close_path(cr);
        pen.Gradient(head - r * 0.7, head + r * 0.7, palette::White, kSteelDark);
        cairo_arc(cr, x, head, r * 0.14, 0, 2 * kPi);
        pen.Fill(palette::GoldDark);
        Hand(x, b.handY);
    }

    void Orb() const {
        // The orb's lower edge ends 0.08 r above the hand's centre, so the hand, drawn last,
        // overlaps it by 0.16 r and seems to carry it.
        const double r = b.r, x = X(0.42), y = b.handY - r * 0.5, o = r * 0.42;
        Ball(x, y, o, palette::GoldLight, palette::GoldDark);
        Line(x - o, y, x + o, y, r * 0.08, palette::GoldDark);
        // The upright band covers only the upper half, from the top down to the level band.
        Line(x, y - o, x, y, r * 0.08, palette::GoldDark);
        Line(x, y - o - r * 0.34, x, y - o, r * 0.1, palette::GoldDark);
        Line(x - r * 0.14, y - o - r * 0.2, x + r * 0.14, y - o - r * 0.2, r * 0.1,
             palette::GoldDark);
        cairo_arc(cr, x, y + o * 0.1, r * 0.09, 0, 2 * kPi);
        SetColor(cr, Hex(0xD62839));
        cairo_fill(cr);
        Hand(x, b.handY);
    }

    // ---- 2. the queens' things ----------------------------------------------------------------

    void Flower(double x, double y, double size, Rgba petal, Rgba heart) const {
        cairo_arc(cr, x, y, size, 0, 2 * kPi);
        pen.Fill(petal);
        // Starting at 0.5 radians instead of 0 leaves a gap in the ring, so it reads as a curled
        // petal and not a closed circle.
        cairo_arc(cr, x, y, size * 0.5, 0.5, 2 * kPi);
        cairo_set_line_width(cr, size * 0.2);
        SetColor(cr, heart);
        cairo_stroke(cr);
    }

    void Leaf(double x, double y, double dx, double dy) const {
        cairo_move_to(cr, x, y);
        // (dx, dy) runs from the leaf's base to its tip, and (-dy, dx) is the same vector turned a
        // quarter. The control points add a share of it on one side and subtract it on the other:
        // for (10, 0) they are (2, 5) and (8, 3), then (8, -3) and (2, -5).
        cairo_curve_to(cr, x + dx * 0.2 - dy * 0.5, y + dy * 0.2 + dx * 0.5, x + dx * 0.8 - dy * 0.3,
                       y + dy * 0.8 + dx * 0.3, x + dx, y + dy);
        cairo_curve_to(cr, x + dx * 0.8 + dy * 0.3, y + dy * 0.8 - dx * 0.3, x + dx * 0.2 + dy * 0.5,
                       y + dy * 0.2 - dx * 0.5, x, y);
        cairo_close_path(cr);
        // Filled directly and not through the pen, so leaves get no ink edge even in the outlined
        // look.
        SetColor(cr, kLeaf);
        cairo_fill(cr);
    }

    void Rose() const {
        const double r = b.r, hx = X(0.42), fx = X(0.6), fy = b.neckY + r * 0.8;
        cairo_move_to(cr, hx, b.handY);
        // The control points lie straight above the hand and straight below the bloom, so the stem
        // leaves and arrives upright although the two differ in x.
        cairo_curve_to(cr, hx, b.handY - r * 0.4, fx, fy + r * 0.4, fx, fy);
        pen.Rod(r * 0.1, kLeaf);
        Leaf(hx + s * r * 0.02, b.handY - r * 0.45, s * r * 0.5, -r * 0.2);
        Flower(fx, fy, r * 0.36, Hex(0xE0405A), Hex(0x9E1F35));
        Hand(hx, b.handY);
    }

    void Fan() const {
        const double r = b.r, hx = X(0.45), hy = b.handY, len = r * 1.05;
        // Angles grow clockwise because y points down, so -kPi * 0.5 is straight up. The fan opens
        // 0.85 radians to each side and tilts 0.25 outward: for s = 1 it runs from about -2.17 to
        // -0.47. Keep a1 above a0, or cairo adds full turns to the end angle.
        const double a0 = -kPi * 0.5 - 0.85 + s * 0.25, a1 = -kPi * 0.5 + 0.85 + s * 0.25;
        // With a current point set, cairo_arc first draws a line to its start, which makes the
        // shape a wedge from the hand and not a bare arc.
        cairo_move_to(cr, hx, hy);
        cairo_arc(cr, hx, hy, len, a0, a1);
        cairo_close_path(cr);
        pen.Gradient(hy - len, hy, Hex(0xFFF4E0), Hex(0xF2C14E));
        // Seven ribs for six gaps, so that the first and last lie on the fan's straight edges.
        for (int i = 0; i <= 6; ++i) {
            const double a = a0 + (a1 - a0) * i / 6.0;
            Line(hx, hy, hx + std::cos(a) * len * 0.97, hy + std::sin(a) * len * 0.97, r * 0.05,
                 palette::GoldDark);
        }
        cairo_arc(cr, hx, hy, len * 0.98, a0, a1);
        cairo_set_line_width(cr, r * 0.1);
        SetColor(cr, Hex(0xB2283C));
        cairo_stroke(cr);
        Hand(hx, hy);
    }

    void Tulip() const {
        const double r = b.r, hx = X(0.45), fx = X(0.52), fy = b.neckY + r * 0.55;
        cairo_move_to(cr, hx, b.handY);
        // The stem ends 0.25 r below the bloom's centre, inside the cup that reaches down to 0.35
        // r; the bloom is drawn later and hides the end.
        cairo_curve_to(cr, hx, b.handY - r * 0.5, fx, fy + r * 0.6, fx, fy + r * 0.25);
        pen.Rod(r * 0.1, kLeaf);
        // The minus sign points this leaf towards the middle of the figure, where the rose's leaf
        // points outward.
        Leaf(hx, b.handY - r * 0.35, -s * r * 0.55, -r * 0.35);
        const double w = r * 0.34;
        cairo_move_to(cr, fx - w, fy - r * 0.3);
        cairo_line_to(cr, fx - w * 0.45, fy - r * 0.05);
        cairo_line_to(cr, fx, fy - r * 0.42);
        cairo_line_to(cr, fx + w * 0.45, fy - r * 0.05);
        cairo_line_to(cr, fx + w, fy - r * 0.3);
        cairo_curve_to(cr, fx + w * 1.05, fy + r * 0.2, fx + w * 0.6, fy + r * 0.35, fx,
                       fy + r * 0.35);
        cairo_curve_to(cr, fx - w * 0.6, fy + r * 0.35, fx - w * 1.05, fy + r * 0.2, fx - w,
                       fy - r * 0.3);
        cairo_close_path(cr);
        pen.Gradient(fy - r * 0.42, fy + r * 0.35, Hex(0xFFE27A), Hex(0xE89A1E));
        Hand(hx, b.handY);
    }

    void Mirror() const {
        const double r = b.r, hx = X(0.45), my = b.handY - r * 1.05;
        Line(hx, b.handY + r * 0.2, hx, my + r * 0.4, r * 0.14, palette::GoldDark);
        // cairo_restore brings back the matrix but keeps the path. Restoring before the fill
        // leaves an ellipse in plain coordinates, so the gradient's heights hold and the ink line
        // is not squeezed to 0.8 of its width.
        cairo_save(cr);
        cairo_translate(cr, hx, my);
        cairo_scale(cr, 0.8, 1.0);
        cairo_arc(cr, 0, 0, r * 0.46, 0, 2 * kPi);
        cairo_restore(cr);
        pen.Gradient(my - r * 0.46, my + r * 0.46, palette::GoldLight, palette::GoldDark);
        cairo_save(cr);
        cairo_translate(cr, hx, my);
        cairo_scale(cr, 0.8, 1.0);
        cairo_arc(cr, 0, 0, r * 0.33, 0, 2 * kPi);
        cairo_restore(cr);
        // The glass is filled without the pen, so only the gold rim carries an ink line.
        FillVertical(cr, my - r * 0.33, my + r * 0.33, Hex(0xE8F4FF), Hex(0x8FB3D9));
        Line(hx - r * 0.1, my - r * 0.12, hx + r * 0.02, my - r * 0.22, r * 0.05, palette::White);
        Hand(hx, b.handY);
    }

    // ---- 3. the jacks' things -----------------------------------------------------------------

    void Pennant() const {
        const double r = b.r, x = X(0.62);
        Line(x, b.neckY - r * 0.3, x, b.bottom - r * 0.1, r * 0.16, kWood);
        // The flag starts 0.06 r from the pole's centre, inside its half width of 0.08 r, so no
        // gap opens between them.
        cairo_move_to(cr, x + s * r * 0.06, b.neckY - r * 0.3);
        cairo_line_to(cr, x + s * r * 1.0, b.neckY);
        cairo_line_to(cr, x + s * r * 0.06, b.neckY + r * 0.3);
        cairo_close_path(cr);
        pen.Fill(Hex(0xF2C14E));
        Hand(x, b.handY);
    }

    void Halberd() const {
        const double r = b.r, x = X(0.72), top = b.headY - r * 1.3;
        // The shaft starts at 0.4 r, above the spike's base at 0.55 r, so the spike covers its
        // rounded end.
        Line(x, top + r * 0.4, x, b.bottom - r * 0.1, r * 0.14, kWood);
        // The spike and, on the outer side, the blade.
        cairo_move_to(cr, x, top);
        cairo_line_to(cr, x + r * 0.13, top + r * 0.55);
        cairo_line_to(cr, x - r * 0.13, top + r * 0.55);
        cairo_close_path(cr);
        pen.Fill(kSteel);
        const double y = top + r * 0.65;
        cairo_move_to(cr, x, y - r * 0.12);
        cairo_line_to(cr, x + s * r * 0.65, y - r * 0.3);
        cairo_curve_to(cr, x + s * r * 0.5, y + r * 0.05, x + s * r * 0.55, y + r * 0.35,
                       x + s * r * 0.7, y + r * 0.55);
        cairo_line_to(cr, x, y + r * 0.3);
        cairo_close_path(cr);
        pen.Gradient(y - r * 0.3, y + r * 0.55, palette::White, kSteelDark);
        // A small hook on the inner side, hence -s, balances the blade.
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x - s * r * 0.35, y + r * 0.12);
        cairo_line_to(cr, x, y + r * 0.24);
        cairo_close_path(cr);
        pen.Fill(kSteel);
        Hand(x, b.handY);
    }

    void Horn() const {
        const double r = b.r, hx = X(0.45), hy = b.handY;
        // A curved horn from a narrow mouthpiece above the hand to a bell at the side.
        const double mx = hx - s * r * 0.45, my = hy - r * 0.95;
        const double bx = hx + s * r * 0.75, by = hy - r * 0.15;
        cairo_move_to(cr, mx, my);
        cairo_curve_to(cr, hx + s * r * 0.2, my - r * 0.3, bx + s * r * 0.1, by - r * 0.9,
                       bx + s * r * 0.05, by - r * 0.3);
        cairo_line_to(cr, bx - s * r * 0.3, by + r * 0.25);
        cairo_curve_to(cr, bx - s * r * 0.3, by - r * 0.35, hx, my + r * 0.05, mx, my + r * 0.12);
        cairo_close_path(cr);
        pen.Gradient(my - r * 0.3, by + r * 0.3, Hex(0xFFF4E0), Hex(0xD7B98A));
        cairo_save(cr);
        cairo_translate(cr, bx - s * r * 0.12, by - r * 0.02);
        // The last transform applies to the points first: the circle is flattened to 0.45, then
        // turned, then moved to the bell. The angle carries s because a mirrored horn needs the
        // opposite turn.
        cairo_rotate(cr, s * 0.75);
        cairo_scale(cr, 1.0, 0.45);
        cairo_arc(cr, 0, 0, r * 0.32, 0, 2 * kPi);
        cairo_restore(cr);
        pen.Fill(palette::GoldDark);
        // The disc's radius of 0.08 r covers the horn's narrow end, which is 0.12 r high.
        cairo_arc(cr, mx, my + r * 0.06, r * 0.08, 0, 2 * kPi);
        pen.Fill(palette::GoldDark);
        Line(hx - s * r * 0.05, my + r * 0.2, hx, hy, r * 0.06, Hex(0x7A4E24));
        Hand(hx, hy);
    }

    void Bow() const {
        const double r = b.r, x = X(0.7), top = b.neckY - r * 1.1;
        // The bow reaches 1.6 r below the hand but stops 0.2 r above the hem, which is the limit
        // that counts in a short picture.
        const double low = std::min(b.bottom - r * 0.2, b.handY + r * 1.6);
        cairo_move_to(cr, x, top);
        cairo_curve_to(cr, x + s * r * 0.9, top + (low - top) * 0.2, x + s * r * 0.9,
                       low - (low - top) * 0.2, x, low);
        pen.Rod(r * 0.14, kWood);
        Line(x, top, x, low, r * 0.03, Hex(0xF4EEDD));
        // This hand does not use handY: it grips the bow at mid-height. There the curve bulges by
        // three quarters of its 0.9 r control offset, 0.675 r, so 0.66 r puts the hand on the
        // wood. Change one and the other must follow.
        Hand(x + s * r * 0.66, (top + low) / 2);
    }
};

} // namespace

// ---- 4. choosing by the dress ---------------------------------------------------------------

void DrawHeld(cairo_t* cr, const Pen& pen, const Body& b, const CourtDress& dress) {
    const Held h{cr, pen, b, dress.side};
    // Inside this namespace plain Held means the drawing struct above, so the enum's values need
    // the art:: prefix.
    switch (dress.held) {
    case art::Held::Sceptre: return h.Sceptre();
    case art::Held::Sword: return h.Sword();
    case art::Held::Axe: return h.Axe();
    case art::Held::Orb: return h.Orb();
    case art::Held::Rose: return h.Rose();
    case art::Held::Fan: return h.Fan();
    case art::Held::Tulip: return h.Tulip();
    case art::Held::Mirror: return h.Mirror();
    case art::Held::Pennant: return h.Pennant();
    case art::Held::Halberd: return h.Halberd();
    case art::Held::Horn: return h.Horn();
    case art::Held::Bow: return h.Bow();
    }
}

} // namespace art::court
