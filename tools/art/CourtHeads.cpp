// Index
//   1. behind the head: long hair, the veil, the hood's back
//   2. the head: neck, face, hair on top, beards, eyes and mouth
//   3. crowns: pointed, low, arched, turreted
//   4. the queens' headwear: tiara, jewelled tiara, wreath, circlet
//   5. the jacks' headwear: feathered cap, beret, hood rim, brimmed hat

#include "tools/art/CourtHeads.h"

#include <cmath>
#include <initializer_list>

namespace art::court {

namespace {

// The height at which headwear sits. Since y grows downwards, this is 0.72 radii above the head's
// centre: with headY 100 and r 20 it is 85.6. The head is only about 0.69 radii wide to each side
// there, so a crown with a half width of one radius stands out past it.
double CrownBase(const Body& b) {
    return b.headY - b.r * 0.72;
}

// ---- 1. behind the head ---------------------------------------------------------------------

void LongHair(cairo_t* cr, const Pen& pen, const Body& b, Rgba hair) {
    const double cx = b.cx, r = b.r, hy = b.headY, ny = b.neckY;
    // The outline runs down the left side to the shoulders, across, and up the right side. The arc
    // then closes it over the top, going through decreasing angles so that it passes above the
    // head and not below. Its highest point is 1.16 radii above the centre, which leaves a rim of
    // hair showing around the face.
    cairo_move_to(cr, cx - r * 1.05, hy - r * 0.2);
    cairo_curve_to(cr, cx - r * 1.25, hy + r * 0.9, cx - r * 1.2, ny + r * 0.7, cx - r * 0.55,
                   ny + r * 0.5);
    cairo_line_to(cr, cx + r * 0.55, ny + r * 0.5);
    cairo_curve_to(cr, cx + r * 1.2, ny + r * 0.7, cx + r * 1.25, hy + r * 0.9, cx + r * 1.05,
                   hy - r * 0.2);
    cairo_arc_negative(cr, cx, hy - r * 0.1, r * 1.06, -0.1, -kPi + 0.1);
    cairo_close_path(cr);
    pen.Fill(hair);
}

void VeilBack(cairo_t* cr, const Pen& pen, const Body& b, Rgba veil) {
    const double cx = b.cx, r = b.r;
    // Built like the long hair but wider, flaring to 1.6 radii at the hem. Only the back of the
    // veil is drawn here; Circlet adds the gold band in front once the head is done.
    cairo_move_to(cr, cx - r * 1.1, CrownBase(b));
    cairo_curve_to(cr, cx - r * 1.5, b.headY + r * 0.8, cx - r * 1.7, b.neckY + r * 0.6,
                   cx - r * 1.6, b.neckY + r * 1.3);
    cairo_line_to(cr, cx + r * 1.6, b.neckY + r * 1.3);
    cairo_curve_to(cr, cx + r * 1.7, b.neckY + r * 0.6, cx + r * 1.5, b.headY + r * 0.8,
                   cx + r * 1.1, CrownBase(b));
    cairo_arc_negative(cr, cx, b.headY - r * 0.15, r * 1.12, -0.2, -kPi + 0.2);
    cairo_close_path(cr);
    // Slightly see-through, and more so towards the hem.
    pen.Gradient(b.headY - r, b.neckY + r * 1.3, WithAlpha(veil, 0.95), WithAlpha(veil, 0.8));
}

void HoodBack(cairo_t* cr, const Pen& pen, const Body& b, const CourtDress& d) {
    const double cx = b.cx, r = b.r;
    // A single peak 1.6 radii above the head's centre, widening to the shoulders. It is the
    // backdrop for the face, and HoodRim later draws the front edge in the same robe colour.
    cairo_move_to(cr, cx - r * 1.5, b.neckY + r * 0.9);
    cairo_curve_to(cr, cx - r * 1.6, b.headY - r * 0.3, cx - r * 1.2, b.headY - r * 1.55, cx,
                   b.headY - r * 1.6);
    cairo_curve_to(cr, cx + r * 1.2, b.headY - r * 1.55, cx + r * 1.6, b.headY - r * 0.3,
                   cx + r * 1.5, b.neckY + r * 0.9);
    cairo_close_path(cr);
    pen.Gradient(b.headY - r * 1.6, b.neckY + r, d.robe, d.robeDark);
}

} // namespace

// Call this before the body is painted, so that the veil or hood falls behind the shoulders. The
// headwear has a single value, so at most one of the two is drawn.
void DrawBehindBody(cairo_t* cr, const Pen& pen, const Body& b, const CourtDress& dress) {
    if (dress.headwear == Headwear::Veil)
        VeilBack(cr, pen, b, dress.sleeve);
    if (dress.headwear == Headwear::Hood)
        HoodBack(cr, pen, b, dress);
}

// A separate step from DrawBehindBody, so that hair can lie over the robe and still be behind the
// face. It must come before DrawHead, which paints the face over the middle of it.
void DrawBehindHead(cairo_t* cr, const Pen& pen, const Body& b, const CourtDress& dress) {
    if (dress.longHair)
        LongHair(cr, pen, b, dress.hair);
}

// ---- 2. the head ----------------------------------------------------------------------------

namespace {

void TopHair(cairo_t* cr, const Pen& pen, const Body& b, const CourtDress& d) {
    const double cx = b.cx, r = b.r, hy = b.headY;
    // Both shapes start with an arc over the top of the head, left to right, and differ in the
    // hairline that leads back. The fringe rises to a parting half a radius above the centre and
    // falls to the temples on both sides.
    if (d.longHair) {
        // A fringe parted in the middle.
        cairo_arc(cr, cx, hy, r * 1.0, kPi * 1.05, kPi * 1.95);
        cairo_curve_to(cr, cx + r * 0.4, hy - r * 0.2, cx + r * 0.1, hy - r * 0.55, cx,
                       hy - r * 0.5);
        cairo_curve_to(cr, cx - r * 0.1, hy - r * 0.55, cx - r * 0.4, hy - r * 0.2, cx - r * 0.97,
                       hy - r * 0.15);
    } else {
        cairo_arc(cr, cx, hy, r * 1.02, kPi * 1.02, kPi * 1.98);
        // One shallow curve, about 0.28 radii above the centre in the middle of the forehead.
        cairo_curve_to(cr, cx + r * 0.7, hy - r * 0.35, cx - r * 0.7, hy - r * 0.35, cx - r * 1.02,
                       hy - r * 0.05);
    }
    cairo_close_path(cr);
    pen.Fill(d.hair);
}

// Two mirrored halves that meet in the middle, where the shape is 0.08 radii thick, and end in
// tips 0.58 radii out. It is used alone and also on top of a beard.
void Moustache(cairo_t* cr, const Body& b, Rgba c) {
    const double cx = b.cx, r = b.r, hy = b.headY;
    cairo_move_to(cr, cx, hy + r * 0.38);
    cairo_curve_to(cr, cx - r * 0.2, hy + r * 0.28, cx - r * 0.5, hy + r * 0.34, cx - r * 0.58,
                   hy + r * 0.54);
    cairo_curve_to(cr, cx - r * 0.3, hy + r * 0.5, cx - r * 0.1, hy + r * 0.5, cx, hy + r * 0.46);
    cairo_curve_to(cr, cx + r * 0.1, hy + r * 0.5, cx + r * 0.3, hy + r * 0.5, cx + r * 0.58,
                   hy + r * 0.54);
    cairo_curve_to(cr, cx + r * 0.5, hy + r * 0.34, cx + r * 0.2, hy + r * 0.28, cx,
                   hy + r * 0.38);
    cairo_close_path(cr);
    SetColor(cr, c);
    cairo_fill(cr);
}

// The beard hangs from the cheeks to a chin of the given length and shape.
void BeardShape(cairo_t* cr, const Pen& pen, const Body& b, Beard beard, Rgba hair) {
    const double cx = b.cx, r = b.r, hy = b.headY;
    // Length in head radii below the head's centre. The bare face ends at 1.0, so a short beard
    // adds 0.2 and a pointed one 0.85; full and forked beards share 1.6.
    const double chin = beard == Beard::Pointed ? 1.85 : beard == Beard::Short ? 1.2 : 1.6;
    // The flat end of the beard reaches half this value to each side: 0.06 radii for a pointed
    // beard, 0.1 for a full one and 0.225 for a short one. A forked beard has its tips at 0.25
    // instead and uses this only to bend the sides.
    const double width = beard == Beard::Pointed ? 0.12 : beard == Beard::Short ? 0.45 : 0.2;
    cairo_move_to(cr, cx - r * 0.88, hy + r * 0.05);
    cairo_curve_to(cr, cx - r * 0.85, hy + r * (chin - 0.3), cx - r * width * 1.5,
                   hy + r * (chin - 0.05), cx - r * (beard == Beard::Forked ? 0.25 : width * 0.5),
                   hy + r * chin);
    // The notch between the two tips, 0.3 radii above them.
    if (beard == Beard::Forked)
        cairo_line_to(cr, cx, hy + r * (chin - 0.3));
    cairo_line_to(cr, cx + r * (beard == Beard::Forked ? 0.25 : width * 0.5), hy + r * chin);
    cairo_curve_to(cr, cx + r * width * 1.5, hy + r * (chin - 0.05), cx + r * 0.85,
                   hy + r * (chin - 0.3), cx + r * 0.88, hy + r * 0.05);
    // The upper edge sags to about 0.43 radii below the centre, which keeps the beard clear of the
    // eyes. The moustache drawn later covers the middle of this edge.
    cairo_curve_to(cr, cx + r * 0.5, hy + r * 0.55, cx - r * 0.5, hy + r * 0.55, cx - r * 0.88,
                   hy + r * 0.05);
    cairo_close_path(cr);
    pen.Fill(hair);
}

} // namespace

// Paints from back to front: neck, face, hair, beard, eyes and brows, then moustache or mouth.
// Each layer hides the rough edge of the one before it, so the order matters. Headwear is not part
// of this and has to follow, through DrawHeadwear.
void DrawHead(cairo_t* cr, const Pen& pen, const Body& b, const CourtDress& d) {
    const double cx = b.cx, r = b.r, hy = b.headY;
    // The neck starts inside the face circle, which hides its top, and ends 0.2 radii below neckY
    // so that no gap opens at the collar.
    cairo_rectangle(cr, cx - r * 0.28, hy + r * 0.6, r * 0.56, b.neckY - hy - r * 0.4);
    SetColor(cr, kSkinShade);
    cairo_fill(cr);
    cairo_arc(cr, cx, hy, r, 0, 2 * kPi);
    pen.Fill(kSkin);
    if (d.headwear != Headwear::Hood) // the hood's rim covers the hairline
        TopHair(cr, pen, b, d);

    // A moustache alone does not count as a beard here, because it leaves the cheeks and mouth to
    // be drawn.
    const bool bearded = d.beard != Beard::None && d.beard != Beard::Moustache;
    if (bearded)
        BeardShape(cr, pen, b, d.beard, d.hair);

    // Eyes looking the figure's way, brows, cheeks.
    const double eyeY = hy + r * 0.05, look = d.gaze * r;
    for (double side : {-1.0, 1.0}) {
        const double ex = cx + side * r * 0.36;
        // Both eyes shift by the same amount while the brows stay put, which turns the look
        // without turning the head. A gaze of 0.12 with a radius of 20 moves them 2.4 to the
        // right.
        cairo_arc(cr, ex + look, eyeY, r * 0.1, 0, 2 * kPi);
        SetColor(cr, palette::Ink);
        cairo_fill(cr);
        cairo_move_to(cr, ex - r * 0.15, eyeY - r * 0.2);
        cairo_curve_to(cr, ex - r * 0.05, eyeY - r * 0.3, ex + r * 0.08, eyeY - r * 0.3,
                       ex + r * 0.16, eyeY - r * 0.22);
        cairo_set_line_width(cr, r * 0.07);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        SetColor(cr, Mix(d.hair, palette::Ink, 0.45));
        cairo_stroke(cr);
        // Rosy cheeks would lie on top of the beard, so bearded figures go without.
        if (!bearded) {
            cairo_arc(cr, cx + side * r * 0.55, eyeY + r * 0.33, r * 0.14, 0, 2 * kPi);
            SetColor(cr, Hex(0xE8837A, 0.45));
            cairo_fill(cr);
        }
    }
    if (bearded || d.beard == Beard::Moustache) {
        // Bearded figures get a moustache too. It is mixed a little towards ink so that it stands
        // out from a beard of the same hair colour.
        Moustache(cr, b, Mix(d.hair, palette::Ink, 0.12));
    }
    if (!bearded) {
        // With y pointing down, these angles give the lower part of a circle, a smile. Under a
        // moustache the centre drops from 0.3 to 0.42 radii, putting the corners at about 0.57,
        // just below the moustache's tips at 0.54. The mouth follows the gaze by half.
        cairo_arc(cr, cx + look * 0.5, hy + r * (d.beard == Beard::Moustache ? 0.42 : 0.3),
                  r * 0.25, kPi * 0.2, kPi * 0.8);
        cairo_set_line_width(cr, r * 0.08);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        // Long hair also selects the red lips; among the dresses in the table, only the queens
        // have it.
        SetColor(cr, d.longHair ? Hex(0xB2283C) : palette::Ink);
        cairo_stroke(cr);
    }
}

// ---- 3. crowns ------------------------------------------------------------------------------

namespace {

void Jewel(cairo_t* cr, double x, double y, double r, Rgba c) {
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    SetColor(cr, c);
    cairo_fill(cr);
    // The highlight sits up and to the left, and reaches at most about 0.77 of the radius from the
    // centre, so it stays inside the stone.
    cairo_arc(cr, x - r * 0.3, y - r * 0.3, r * 0.35, 0, 2 * kPi);
    SetColor(cr, WithAlpha(palette::White, 0.7));
    cairo_fill(cr);
}

const Rgba kRuby = Hex(0xD62839), kSapphire = Hex(0x2F6DB0), kEmerald = Hex(0x2E9E5B);

// Three points, the middle one at 1.15 crown heights and the outer ones at 0.95 and leaning
// outwards. The band goes on after the body to cover its lower edge, and the jewels and the balls
// on the tips come last.
void PointedCrown(cairo_t* cr, const Pen& pen, const Body& b) {
    const double cx = b.cx, r = b.r, base = CrownBase(b), h = b.crownH, cw = r * 1.0;
    cairo_move_to(cr, cx - cw, base);
    cairo_line_to(cr, cx - cw * 1.08, base - h * 0.95);
    cairo_line_to(cr, cx - cw * 0.5, base - h * 0.45);
    cairo_line_to(cr, cx, base - h * 1.15);
    cairo_line_to(cr, cx + cw * 0.5, base - h * 0.45);
    cairo_line_to(cr, cx + cw * 1.08, base - h * 0.95);
    cairo_line_to(cr, cx + cw, base);
    cairo_close_path(cr);
    pen.Gradient(base - h * 1.15, base, palette::GoldLight, palette::GoldDark);
    cairo_rectangle(cr, cx - cw * 1.02, base - h * 0.22, cw * 2.04, h * 0.3);
    pen.Fill(palette::GoldDark);
    const Rgba jewels[] = {kRuby, kSapphire, kRuby};
    // The jewels sit at 0.07 heights above the base, the middle of a band that runs from 0.22
    // above to 0.08 below.
    for (int i = -1; i <= 1; ++i)
        Jewel(cr, cx + i * cw * 0.62, base - h * 0.07, r * 0.11, jewels[i + 1]);
    // These offsets repeat the tips of the outline above, so the two must change together.
    for (double x : {-1.08, 0.0, 1.08}) {
        cairo_arc(cr, cx + x * cw, base - h * (x == 0.0 ? 1.15 : 0.95), r * 0.1, 0, 2 * kPi);
        pen.Fill(palette::GoldLight);
    }
}

void LowCrown(cairo_t* cr, const Pen& pen, const Body& b) {
    const double cx = b.cx, r = b.r, base = CrownBase(b), h = b.crownH, cw = r * 1.1;
    cairo_move_to(cr, cx - cw, base);
    // Five tips half a crown half-width apart, from edge to edge, with a dip between neighbours.
    // The last tip has no dip after it, so the outline drops straight to the base.
    for (int i = 0; i <= 4; ++i) {
        const double x = cx - cw + i * cw * 0.5;
        cairo_line_to(cr, x, base - h * 0.72);
        if (i < 4)
            cairo_line_to(cr, x + cw * 0.25, base - h * 0.38);
    }
    cairo_line_to(cr, cx + cw, base);
    cairo_close_path(cr);
    pen.Gradient(base - h * 0.72, base, palette::GoldLight, palette::GoldDark);
    for (int i = 0; i <= 4; ++i) {
        cairo_arc(cr, cx - cw + i * cw * 0.5, base - h * 0.74, r * 0.09, 0, 2 * kPi);
        pen.Fill(Hex(0xFFFDF7));
    }
    cairo_rectangle(cr, cx - cw * 1.03, base - h * 0.3, cw * 2.06, h * 0.36);
    pen.Fill(palette::GoldDark);
    // In C++ -1 % 2 is -1, which is still not 0, so the stones alternate evenly from emerald to
    // emerald with rubies between.
    for (int i = -2; i <= 2; ++i)
        Jewel(cr, cx + i * cw * 0.42, base - h * 0.12, r * 0.09, i % 2 == 0 ? kEmerald : kRuby);
}

void ArchedCrown(cairo_t* cr, const Pen& pen, const Body& b, Rgba velvet) {
    const double cx = b.cx, r = b.r, base = CrownBase(b), h = b.crownH, cw = r * 1.0;
    // A velvet cap under two gold arches, a cross on top.
    cairo_move_to(cr, cx - cw, base);
    // The curve rises to three quarters of its control height, about 0.83 crown heights. The ribs
    // below meet at 0.85, just above the velvet.
    cairo_curve_to(cr, cx - cw, base - h * 1.1, cx + cw, base - h * 1.1, cx + cw, base);
    cairo_close_path(cr);
    pen.Fill(velvet);
    // Three ribs run from the base to one meeting point; the middle one, with an offset of 0, is a
    // straight upright.
    for (double k : {-0.55, 0.0, 0.55}) {
        cairo_move_to(cr, cx + k * cw * 1.6, base);
        cairo_curve_to(cr, cx + k * cw * 1.3, base - h * 0.6, cx + k * cw * 0.4, base - h * 0.85,
                       cx, base - h * 0.85);
        pen.Rod(r * 0.12, palette::GoldDark);
    }
    // Upright and crossbar are two separate lines in one path, drawn together by a single Rod
    // call.
    cairo_move_to(cr, cx, base - h * 0.85);
    cairo_line_to(cr, cx, base - h * 1.35);
    cairo_move_to(cr, cx - r * 0.2, base - h * 1.15);
    cairo_line_to(cr, cx + r * 0.2, base - h * 1.15);
    pen.Rod(r * 0.12, palette::Gold);
    // Drawn after the ribs so that the band hides their feet.
    cairo_rectangle(cr, cx - cw * 1.05, base - h * 0.28, cw * 2.1, h * 0.34);
    pen.Gradient(base - h * 0.28, base + h * 0.06, palette::Gold, palette::GoldDark);
    for (int i = -1; i <= 1; ++i)
        Jewel(cr, cx + i * cw * 0.6, base - h * 0.11, r * 0.1, i == 0 ? kSapphire : kRuby);
}

void TurretCrown(cairo_t* cr, const Pen& pen, const Body& b) {
    const double cx = b.cx, r = b.r, base = CrownBase(b), h = b.crownH, cw = r * 1.02;
    cairo_move_to(cr, cx - cw, base);
    const double step = cw * 2 / 7;
    // Seven equal steps, the even ones high and the odd ones low, give four battlements with three
    // gaps. Two points at the same height make each top flat, and the jump to the next step makes
    // the upright sides.
    for (int i = 0; i < 7; ++i) {
        const double top = base - h * (i % 2 == 0 ? 0.8 : 0.5);
        cairo_line_to(cr, cx - cw + i * step, top);
        cairo_line_to(cr, cx - cw + (i + 1) * step, top);
    }
    cairo_line_to(cr, cx + cw, base);
    cairo_close_path(cr);
    pen.Gradient(base - h * 0.8, base, palette::GoldLight, palette::GoldDark);
    cairo_rectangle(cr, cx - cw * 1.03, base - h * 0.25, cw * 2.06, h * 0.3);
    pen.Fill(palette::GoldDark);
    // Only the even steps are battlements; adding half a step centres the jewel on each.
    for (int i = 0; i < 7; i += 2)
        Jewel(cr, cx - cw + (i + 0.5) * step, base - h * 0.55, r * 0.08,
              i == 2 || i == 4 ? kSapphire : kEmerald);
}

// ---- 4. the queens' headwear ----------------------------------------------------------------

void Tiara(cairo_t* cr, const Pen& pen, const Body& b) {
    const double cx = b.cx, r = b.r, base = CrownBase(b), h = b.crownH, cw = r * 0.95;
    // Control heights of the five lobes, tallest in the middle. A lobe rises to only about three
    // quarters of its value, so the pearls at 0.72 of it sit close under the top.
    auto peak = [](int i) { return i == 2 ? 0.85 : (i == 1 || i == 3 ? 0.65 : 0.5); };
    cairo_move_to(cr, cx - cw, base + r * 0.1);
    for (int i = 0; i < 5; ++i) {
        const double x0 = cx - cw + i * cw * 0.4;
        // Each lobe starts where the last one ended, so all five stand on one line slightly below
        // the crown base and together span the full width.
        cairo_curve_to(cr, x0 + cw * 0.05, base - h * peak(i), x0 + cw * 0.35, base - h * peak(i),
                       x0 + cw * 0.4, base + r * 0.1);
    }
    cairo_close_path(cr);
    pen.Gradient(base - h * 0.85, base, palette::GoldLight, palette::GoldDark);
    for (int i = 0; i < 5; ++i) {
        cairo_arc(cr, cx - cw + i * cw * 0.4 + cw * 0.2, base - h * peak(i) * 0.72, r * 0.09, 0,
                  2 * kPi);
        SetColor(cr, Hex(0xFFFDF7));
        cairo_fill(cr);
    }
}

void JewelTiara(cairo_t* cr, const Pen& pen, const Body& b) {
    const double cx = b.cx, r = b.r, base = CrownBase(b), h = b.crownH, cw = r * 0.95;
    // The foot is a tenth of a radius below the crown base, so the tiara sits over the hairline.
    // The middle spike reaches 1.2 crown heights, far above the side points at 0.45, and leaves
    // room for the large stone.
    cairo_move_to(cr, cx - cw, base + r * 0.1);
    cairo_line_to(cr, cx - cw * 0.7, base - h * 0.45);
    cairo_line_to(cr, cx - cw * 0.35, base - h * 0.3);
    cairo_line_to(cr, cx, base - h * 1.2);
    cairo_line_to(cr, cx + cw * 0.35, base - h * 0.3);
    cairo_line_to(cr, cx + cw * 0.7, base - h * 0.45);
    cairo_line_to(cr, cx + cw, base + r * 0.1);
    cairo_close_path(cr);
    pen.Gradient(base - h * 1.2, base, palette::GoldLight, palette::GoldDark);
    PolygonPath(cr, cx, base - h * 0.45, r * 0.24, 4);
    pen.Fill(kSapphire);
    Jewel(cr, cx - cw * 0.7, base - h * 0.28, r * 0.07, kRuby);
    Jewel(cr, cx + cw * 0.7, base - h * 0.28, r * 0.07, kRuby);
}

void Wreath(cairo_t* cr, const Pen& pen, const Body& b) {
    const double cx = b.cx, r = b.r, y = CrownBase(b) + r * 0.05;
    for (int i = 0; i < 7; ++i) {
        // Seven angles from 1.1 to 1.9 pi, left to right over the top; the middle one, i = 3, is
        // 1.5 pi, straight up.
        const double a = kPi * (1.1 + 0.8 * i / 6.0);
        // The height is squeezed to 0.45, so the ring looks tilted: the outer flowers lie about
        // 0.2 radii below y and the middle one about 0.11 above it.
        const double x = cx + std::cos(a) * r * 1.02, fy = y + (std::sin(a) + 0.75) * r * 0.45;
        cairo_save(cr);
        cairo_translate(cr, x, fy);
        // Turned a quarter past the flower's angle, the leaf's long side follows the ring.
        cairo_rotate(cr, a + kPi / 2);
        cairo_scale(cr, 1.0, 0.5);
        cairo_arc(cr, 0, 0, r * 0.26, 0, 2 * kPi);
        cairo_restore(cr);
        SetColor(cr, kLeaf);
        cairo_fill(cr);
        cairo_arc(cr, x, fy - r * 0.06, r * 0.15, 0, 2 * kPi);
        pen.Fill(i % 2 == 0 ? Hex(0xFFFDF7) : Hex(0xF6A6B8));
        cairo_arc(cr, x, fy - r * 0.06, r * 0.05, 0, 2 * kPi);
        SetColor(cr, palette::Gold);
        cairo_fill(cr);
    }
}

void Circlet(cairo_t* cr, const Pen& pen, const Body& b) {
    const double cx = b.cx, r = b.r, y = CrownBase(b) + r * 0.25;
    // The arc's centre is well below the band, which gives a gentle bow across the forehead with
    // its top 0.63 radii above the head's centre.
    cairo_arc(cr, cx, y + r * 0.9, r * 1.06, kPi * 1.22, kPi * 1.78);
    pen.Rod(r * 0.14, palette::Gold);
    PolygonPath(cr, cx, y - r * 0.08, r * 0.2, 4);
    pen.Fill(kRuby);
}

// ---- 5. the jacks' headwear -----------------------------------------------------------------

void FeatherCap(cairo_t* cr, const Pen& pen, const Body& b, const CourtDress& d) {
    const double cx = b.cx, r = b.r, base = CrownBase(b), h = b.crownH;
    // The feather goes first so that the cap covers its root. It is on the right whichever side
    // the held thing is on.
    cairo_move_to(cr, cx + r * 0.6, base - h * 0.2);
    cairo_curve_to(cr, cx + r * 1.6, base - h * 1.1, cx + r * 1.2, base - h * 1.3, cx + r * 0.9,
                   base - h * 1.2);
    cairo_curve_to(cr, cx + r * 1.0, base - h * 0.8, cx + r * 0.7, base - h * 0.5, cx + r * 0.4,
                   base - h * 0.3);
    cairo_close_path(cr);
    pen.Fill(Hex(0xFFF4E0));
    cairo_move_to(cr, cx - r * 1.15, base + r * 0.15);
    cairo_curve_to(cr, cx - r * 1.1, base - h * 0.9, cx + r * 1.1, base - h * 0.9, cx + r * 1.15,
                   base + r * 0.15);
    cairo_close_path(cr);
    pen.Gradient(base - h * 0.9, base, d.robe, d.robeDark);
    // The band overlaps the cap's lower edge, which ends 0.15 radii below the base, and so hides
    // it.
    cairo_rectangle(cr, cx - r * 1.1, base - r * 0.05, r * 2.2, r * 0.24);
    pen.Fill(palette::Gold);
}

void Beret(cairo_t* cr, const Pen& pen, const Body& b, const CourtDress& d) {
    const double cx = b.cx, r = b.r, base = CrownBase(b);
    cairo_save(cr);
    // The beret slides away from the held thing and droops on that far side, by 0.18 radians or
    // about 10 degrees. Both signs come from side, so a figure facing the other way is a mirror
    // image.
    cairo_translate(cr, cx - d.side * r * 0.2, base - r * 0.15);
    cairo_rotate(cr, -d.side * 0.18);
    cairo_scale(cr, 1.0, 0.42);
    cairo_arc(cr, 0, 0, r * 1.35, 0, 2 * kPi);
    // Restoring keeps the path but drops the scaling, so the gradient's heights below are again
    // those of the figure and not of the flattened circle.
    cairo_restore(cr);
    pen.Gradient(base - r * 0.7, base + r * 0.4, d.robe, d.robeDark);
    cairo_rectangle(cr, cx - r * 1.0, base + r * 0.02, r * 2.0, r * 0.2);
    pen.Fill(d.robeDark);
    const double px = cx + d.side * r * 0.55, py = base - r * 0.2;
    cairo_move_to(cr, px, py);
    cairo_curve_to(cr, px + d.side * r * 0.6, py - r * 0.4, px + d.side * r * 0.9, py - r * 1.0,
                   px + d.side * r * 0.5, py - r * 1.2);
    pen.Rod(r * 0.12, palette::White);
    // The pin comes after the plume to cover the end of its quill.
    Jewel(cr, px, py, r * 0.14, palette::Gold);
}

void HoodRim(cairo_t* cr, const Pen& pen, const Body& b, const CourtDress& d) {
    const double cx = b.cx, r = b.r;
    // The arc runs over the top from below one temple to below the other. At 0.3 radii thick it
    // covers from 0.93 to 1.23 radii, which hides the edge of the face, where DrawHead has left
    // out the hair.
    cairo_arc(cr, cx, b.headY + r * 0.05, r * 1.08, kPi * 0.85, kPi * 2.15);
    pen.Rod(r * 0.3, d.robe);
    // The gold trim follows the rim's outer edge and has to be drawn over it.
    cairo_arc(cr, cx, b.headY + r * 0.05, r * 1.22, kPi * 1.1, kPi * 1.9);
    pen.Rod(r * 0.07, palette::Gold);
}

void BrimHat(cairo_t* cr, const Pen& pen, const Body& b, const CourtDress& d) {
    const double cx = b.cx, r = b.r, base = CrownBase(b), h = b.crownH;
    cairo_move_to(cr, cx - r * 0.8, base);
    cairo_line_to(cr, cx - r * 0.7, base - h * 0.9);
    cairo_curve_to(cr, cx - r * 0.3, base - h * 1.05, cx + r * 0.3, base - h * 1.05, cx + r * 0.7,
                   base - h * 0.9);
    cairo_line_to(cr, cx + r * 0.8, base);
    cairo_close_path(cr);
    pen.Gradient(base - h, base, d.robe, d.robeDark);
    cairo_rectangle(cr, cx - r * 0.78, base - h * 0.32, r * 1.56, h * 0.22);
    pen.Fill(palette::Gold);
    cairo_save(cr);
    cairo_translate(cr, cx, base + r * 0.05);
    cairo_scale(cr, 1.0, 0.22);
    // Squeezed to 0.22, the circle becomes a brim 1.55 radii to each side and about 0.34 up and
    // down. It is painted after the crown of the hat to hide its open bottom.
    cairo_arc(cr, 0, 0, r * 1.55, 0, 2 * kPi);
    cairo_restore(cr);
    pen.Fill(d.robeDark);
    // The plume hangs on the side away from the held thing, unlike the beret's. With side 1 it
    // starts 0.6 radii left of the centre and ends 1.9 radii left, below the brim.
    const double px = cx - d.side * r * 0.6;
    cairo_move_to(cr, px, base - h * 0.4);
    cairo_curve_to(cr, px - d.side * r * 0.9, base - h * 1.0, px - d.side * r * 1.1,
                   base - h * 0.2, px - d.side * r * 1.3, base + r * 0.3);
    pen.Rod(r * 0.18, d.sleeve);
}

} // namespace

// The last step of the head, because bands and rims must cover the hairline. Veil and Hood draw
// only their front parts here, and rely on DrawBehindBody for the rest. A value outside the enum
// draws nothing.
void DrawHeadwear(cairo_t* cr, const Pen& pen, const Body& b, const CourtDress& d) {
    switch (d.headwear) {
    case Headwear::PointedCrown: return PointedCrown(cr, pen, b);
    case Headwear::LowCrown: return LowCrown(cr, pen, b);
    case Headwear::ArchedCrown: return ArchedCrown(cr, pen, b, d.robeDark);
    case Headwear::TurretCrown: return TurretCrown(cr, pen, b);
    case Headwear::Tiara: return Tiara(cr, pen, b);
    case Headwear::JewelTiara: return JewelTiara(cr, pen, b);
    case Headwear::Wreath: return Wreath(cr, pen, b);
    case Headwear::Veil: return Circlet(cr, pen, b);
    case Headwear::FeatherCap: return FeatherCap(cr, pen, b, d);
    case Headwear::Beret: return Beret(cr, pen, b, d);
    case Headwear::Hood: return HoodRim(cr, pen, b, d);
    case Headwear::BrimHat: return BrimHat(cr, pen, b, d);
    }
}

} // namespace art::court
