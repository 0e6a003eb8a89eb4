// Index
//   1. the portrait frame and the body's measures
//   2. the robe: its cut, the band of suit signs, the collar and the brooch
//   3. drawing a court figure: frame, robe, held thing, head, headwear

#include "tools/art/CourtPainter.h"

#include "tools/art/CourtHeads.h"
#include "tools/art/CourtPen.h"
#include "tools/art/CourtProps.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

using court::Body;
using court::kPi;
using court::Pen;

// ---- 1. the portrait frame and the body's measures ------------------------------------------

void Frame(cairo_t* cr, double w, double h) {
    const double m = w * 0.02;
    RoundedRectPath(cr, m, m, w - 2 * m, h - 2 * m, w * 0.08);
    FillVertical(cr, 0, h, Hex(0xFBF1DA), Hex(0xEFDDB5), true);
    cairo_set_line_width(cr, w * 0.025);
    SetColor(cr, palette::GoldDark);
    cairo_stroke(cr);
    const double m2 = w * 0.06;
    RoundedRectPath(cr, m2, m2, w - 2 * m2, h - 2 * m2, w * 0.05);
    cairo_set_line_width(cr, w * 0.008);
    SetColor(cr, WithAlpha(palette::GoldDark, 0.6));
    cairo_stroke(cr);
}

// Each measure builds on the ones before it, so the order matters. The smaller of the two limits
// sets the head: a box of 86 by 194 gives r = min(17.2, 31.04) = 17.2, while 122 by 114 with
// headScale 1.15 gives 18.24 * 1.15, about 20.98.
Body Measure(double w, double h, const CourtLook& look) {
    Body b;
    b.cx = w / 2;
    b.r = std::min(w * 0.2, h * 0.16) * look.headScale;
    b.crownH = b.r * 1.05;
    const double top = look.framed ? w * 0.1 : h * 0.03;
    b.headY = top + b.crownH + b.r * 0.9;
    b.neckY = b.headY + b.r * 0.9;
    b.bottom = look.framed ? h - w * 0.06 : h - h * 0.02;
    // The cap of 0.46 w keeps the robe in the box, since its hem is 1.05 times as wide: 0.483 w to
    // each side of the middle.
    b.shoulder = std::min(w * 0.46, b.r * 2.6);
    // A tall figure holds its hand 1.75 r below the neck. In a short one that would come too near
    // the hem, so 62% of the robe's height wins: in the 122 by 114 box about 30.1 instead of 36.7.
    b.handY = std::min(b.neckY + b.r * 1.75, b.neckY + (b.bottom - b.neckY) * 0.62);
    return b;
}

// ---- 2. the robe ----------------------------------------------------------------------------

void Robe(cairo_t* cr, const Pen& pen, const Body& b, const CourtDress& d) {
    const double cx = b.cx, r = b.r, s = b.shoulder, ny = b.neckY;
    // The outline runs from the left of the neck down to the hem, across and up the mirrored right
    // side; closing the path draws the neckline.
    cairo_move_to(cr, cx - r * 0.55, ny);
    cairo_curve_to(cr, cx - s * 0.8, ny + r * 0.1, cx - s, ny + r * 0.5, cx - s, ny + r * 1.2);
    cairo_line_to(cr, cx - s * 1.05, b.bottom);
    cairo_line_to(cr, cx + s * 1.05, b.bottom);
    cairo_line_to(cr, cx + s, ny + r * 1.2);
    cairo_curve_to(cr, cx + s, ny + r * 0.5, cx + s * 0.8, ny + r * 0.1, cx + r * 0.55, ny);
    cairo_close_path(cr);
    pen.Gradient(ny, b.bottom, d.robe, d.robeDark);
}

// A gold band down the middle with the suit's sign repeated on it.
void Band(cairo_t* cr, const Pen& pen, const Body& b, const CourtDress& d, Suit suit) {
    const double cx = b.cx, r = b.r, bandW = r * 0.46;
    cairo_rectangle(cr, cx - bandW / 2, b.neckY + r * 0.3, bandW, b.bottom - b.neckY);
    pen.Fill(palette::Gold);
    // The first sign starts at 1.45 r, just clear of the brooch, whose lower edge reaches 1.34 r
    // at most. The count follows from the height left: ten signs in a framed 86 by 194 box, one in
    // the unframed 122 by 114 box at headScale 1.15.
    for (double y = b.neckY + r * 1.45; y < b.bottom - r * 0.25; y += r * 0.62) {
        SuitPath(cr, suit, cx, y, bandW * 0.7);
        SetColor(cr, d.robeDark);
        cairo_fill(cr);
    }
}

void Collar(cairo_t* cr, const Pen& pen, const Body& b, const CourtDress& d, Court court) {
    const double cx = b.cx, r = b.r, s = b.shoulder, ny = b.neckY;
    if (court == Court::King) {
        // An ermine cape over the shoulders.
        cairo_move_to(cr, cx - s * 0.95, ny + r * 0.75);
        cairo_curve_to(cr, cx - s * 0.6, ny - r * 0.1, cx + s * 0.6, ny - r * 0.1, cx + s * 0.95,
                       ny + r * 0.75);
        cairo_curve_to(cr, cx + s * 0.5, ny + r * 1.25, cx - s * 0.5, ny + r * 1.25, cx - s * 0.95,
                       ny + r * 0.75);
        cairo_close_path(cr);
        pen.Fill(Hex(0xFAFAF5));
        // Five ermine tails, spread evenly from -0.72 s to 0.72 s, with the odd ones 0.08 r lower.
        // The triangles gather in one path and are filled together after the loop.
        for (int i = -2; i <= 2; ++i) {
            const double x = cx + i * s * 0.36;
            // std::abs is needed because -1 % 2 is -1 in C++, which would leave the left odd tail
            // in the upper row.
            const double y = ny + r * (std::abs(i) % 2 == 1 ? 0.70 : 0.62);
            cairo_move_to(cr, x, y - r * 0.12);
            cairo_line_to(cr, x + r * 0.07, y + r * 0.1);
            cairo_line_to(cr, x - r * 0.07, y + r * 0.1);
            cairo_close_path(cr);
        }
        SetColor(cr, palette::Ink);
        cairo_fill(cr);
        return;
    }
    // A V collar: lace for the queens, the suit's second colour for the jacks.
    cairo_move_to(cr, cx - r * 0.95, ny + r * 0.05);
    cairo_line_to(cr, cx, ny + r * 1.0);
    cairo_line_to(cr, cx + r * 0.95, ny + r * 0.05);
    cairo_line_to(cr, cx + r * 0.55, ny - r * 0.05);
    cairo_line_to(cr, cx, ny + r * 0.55);
    cairo_line_to(cr, cx - r * 0.55, ny - r * 0.05);
    cairo_close_path(cr);
    pen.Fill(court == Court::Queen ? Hex(0xFFF4E0) : d.sleeve);
}

// A round brooch with the suit's sign in its colour, where the collar closes.
void Brooch(cairo_t* cr, const Pen& pen, const Body& b, Suit suit, Court court) {
    // The brooch covers the point of the V at 1.0 r, or the lower edge of the king's cape, which
    // is at 1.125 r in the middle.
    const double r = b.r, y = b.neckY + r * (court == Court::King ? 1.0 : 0.95);
    cairo_arc(cr, b.cx, y, r * 0.34, 0, 2 * kPi);
    pen.Gradient(y - r * 0.34, y + r * 0.34, palette::GoldLight, palette::GoldDark);
    cairo_arc(cr, b.cx, y, r * 0.26, 0, 2 * kPi);
    SetColor(cr, palette::CardFace);
    cairo_fill(cr);
    SuitPath(cr, suit, b.cx, y, r * 0.34);
    SetColor(cr, IsRed(suit) ? palette::SuitRed : palette::SuitBlack);
    cairo_fill(cr);
}

} // namespace

// ---- 3. drawing a court figure --------------------------------------------------------------

void DrawCourt(cairo_t* cr, double w, double h, Court court, Suit suit, const CourtLook& look) {
    const CourtDress dress = DressOf(court, suit);
    const Pen pen(cr, look.outline * w);
    cairo_save(cr);
    if (look.framed) {
        Frame(cr, w, h);
        // Keep the figure inside the frame.
        const double m = w * 0.06;
        // The clip follows the path of the frame's inner line, so the figure can cover only the
        // inner half of that line. It has to come after Frame, whose outer border would otherwise
        // be cut away.
        RoundedRectPath(cr, m, m, w - 2 * m, h - 2 * m, w * 0.05);
        cairo_clip(cr);
    }
    const Body b = Measure(w, h, look);
    // Later calls paint over earlier ones, so this order is the figure's depth: the held thing
    // lies over robe and brooch, but hair, head and headwear cover it where they meet.
    court::DrawBehindBody(cr, pen, b, dress);
    Robe(cr, pen, b, dress);
    Band(cr, pen, b, dress, suit);
    Collar(cr, pen, b, dress, court);
    Brooch(cr, pen, b, suit, court);
    court::DrawHeld(cr, pen, b, dress);
    court::DrawBehindHead(cr, pen, b, dress);
    court::DrawHead(cr, pen, b, dress);
    court::DrawHeadwear(cr, pen, b, dress);
    cairo_restore(cr);
}

} // namespace art
