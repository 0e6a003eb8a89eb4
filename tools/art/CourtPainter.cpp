// Index
//   1. colours, the three figures, the pen, the frame
//   2. drawing a court figure: robe, band, collar, what it holds, hair, head, face, headwear

#include "tools/art/CourtPainter.h"

#include "tools/art/Shapes.h"

#include <algorithm>
#include <cmath>

namespace art {

// ---- 1. colours, the three figures, the pen, the frame --------------------------------------

namespace {
constexpr double kPi = 3.14159265358979323846;

const Rgba kSkin = Hex(0xF3CFAA);
const Rgba kSkinShade = Hex(0xD9A77F);
const Rgba kInk = palette::Ink;

struct Figure {
    Rgba robe;
    Rgba robeDark;
    Rgba hair;
    Rgba trim;
};

Figure FigureOf(Court c) {
    switch (c) {
    case Court::Jack:
        return Figure{Hex(0x2F6DB0), Hex(0x1B416E), Hex(0x8A5A2B), palette::Gold};
    case Court::Queen:
        return Figure{Hex(0xC3304A), Hex(0x7E1A2E), Hex(0x5E3419), palette::Gold};
    case Court::King:
        return Figure{Hex(0x5B3A96), Hex(0x341F5E), Hex(0xE4E4E4), palette::Gold};
    }
    return Figure{};
}

// Fills the current path, and outlines it when the look asks for outlines.
class Pen {
public:
    Pen(cairo_t* cr, double outline) : cr_(cr), outline_(outline) {}
    void Fill(Rgba c) const {
        SetColor(cr_, c);
        if (outline_ > 0) {
            cairo_fill_preserve(cr_);
            cairo_set_line_width(cr_, outline_);
            cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
            SetColor(cr_, kInk);
            cairo_stroke(cr_);
        } else {
            cairo_fill(cr_);
        }
    }
    void Gradient(double y0, double y1, Rgba top, Rgba bottom) const {
        FillVertical(cr_, y0, y1, top, bottom, outline_ > 0);
        if (outline_ > 0) {
            cairo_set_line_width(cr_, outline_);
            cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
            SetColor(cr_, kInk);
            cairo_stroke(cr_);
        }
    }

private:
    cairo_t* cr_;
    double outline_;
};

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

} // namespace

// ---- 2. drawing a court figure --------------------------------------------------------------

void DrawCourt(cairo_t* cr, double w, double h, Court court, const CourtLook& look) {
    const Figure fig = FigureOf(court);
    const Pen pen(cr, look.outline * w);
    if (look.framed) {
        Frame(cr, w, h);
        // Keep the figure inside the frame.
        const double m = w * 0.06;
        RoundedRectPath(cr, m, m, w - 2 * m, h - 2 * m, w * 0.05);
        cairo_clip(cr);
    }

    const double cx = w / 2;
    const double r = std::min(w * 0.2, h * 0.16) * look.headScale;
    const double crownH = r * 1.05;
    const double top = (look.framed ? w * 0.1 : h * 0.03);
    const double headY = top + crownH + r * 0.9;
    const double neckY = headY + r * 0.9;
    const double bottom = look.framed ? h - w * 0.06 : h - h * 0.02;
    const double shoulder = std::min(w * 0.46, r * 2.6);

    // Robe: shoulders widening to the bottom of the picture.
    cairo_move_to(cr, cx - r * 0.55, neckY);
    cairo_curve_to(cr, cx - shoulder * 0.8, neckY + r * 0.1, cx - shoulder, neckY + r * 0.5,
                   cx - shoulder, neckY + r * 1.2);
    cairo_line_to(cr, cx - shoulder * 1.05, bottom);
    cairo_line_to(cr, cx + shoulder * 1.05, bottom);
    cairo_line_to(cr, cx + shoulder, neckY + r * 1.2);
    cairo_curve_to(cr, cx + shoulder, neckY + r * 0.5, cx + shoulder * 0.8, neckY + r * 0.1,
                   cx + r * 0.55, neckY);
    cairo_close_path(cr);
    pen.Gradient(neckY, bottom, fig.robe, fig.robeDark);

    // A gold band down the middle with lozenges.
    const double bandW = r * 0.42;
    cairo_rectangle(cr, cx - bandW / 2, neckY + r * 0.3, bandW, bottom - neckY);
    pen.Fill(fig.trim);
    for (double y = neckY + r * 0.9; y < bottom - r * 0.2; y += r * 0.75) {
        cairo_move_to(cr, cx, y - r * 0.2);
        cairo_line_to(cr, cx + bandW * 0.32, y);
        cairo_line_to(cr, cx, y + r * 0.2);
        cairo_line_to(cr, cx - bandW * 0.32, y);
        cairo_close_path(cr);
        SetColor(cr, fig.robeDark);
        cairo_fill(cr);
    }

    // Collar: the king's ermine cape, the others a gold V.
    if (court == Court::King) {
        cairo_move_to(cr, cx - shoulder * 0.95, neckY + r * 0.75);
        cairo_curve_to(cr, cx - shoulder * 0.6, neckY - r * 0.1, cx + shoulder * 0.6,
                       neckY - r * 0.1, cx + shoulder * 0.95, neckY + r * 0.75);
        cairo_curve_to(cr, cx + shoulder * 0.5, neckY + r * 1.25, cx - shoulder * 0.5,
                       neckY + r * 1.25, cx - shoulder * 0.95, neckY + r * 0.75);
        cairo_close_path(cr);
        pen.Fill(Hex(0xFAFAF5));
        for (int i = -2; i <= 2; ++i) {
            const double x = cx + i * shoulder * 0.36;
            // Ermine tails; the odd ones sit a little lower on the curved cape.
            const double y = neckY + r * (std::abs(i) % 2 == 1 ? 0.70 : 0.62);
            cairo_move_to(cr, x, y - r * 0.12);
            cairo_line_to(cr, x + r * 0.07, y + r * 0.1);
            cairo_line_to(cr, x - r * 0.07, y + r * 0.1);
            cairo_close_path(cr);
        }
        SetColor(cr, kInk);
        cairo_fill(cr);
    } else {
        cairo_move_to(cr, cx - r * 0.95, neckY + r * 0.05);
        cairo_line_to(cr, cx, neckY + r * 1.0);
        cairo_line_to(cr, cx + r * 0.95, neckY + r * 0.05);
        cairo_line_to(cr, cx + r * 0.55, neckY - r * 0.05);
        cairo_line_to(cr, cx, neckY + r * 0.55);
        cairo_line_to(cr, cx - r * 0.55, neckY - r * 0.05);
        cairo_close_path(cr);
        pen.Fill(court == Court::Queen ? Hex(0xFFF4E0) : fig.trim);
    }

    // What each figure holds: the king a sceptre, the queen a rose, the jack a
    // staff with a pennant; one hand shows where it is held.
    const double handY = std::min(neckY + r * 1.75, neckY + (bottom - neckY) * 0.62);
    auto hand = [&](double x, double y) {
        cairo_arc(cr, x, y, r * 0.24, 0, 2 * kPi);
        pen.Fill(kSkin);
    };
    if (court == Court::King) {
        const double x0 = cx + shoulder * 0.62, x1 = cx + shoulder * 0.5;
        cairo_move_to(cr, x0, neckY + r * 0.5);
        cairo_line_to(cr, x1, bottom - r * 0.1);
        cairo_set_line_width(cr, r * 0.18);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        SetColor(cr, palette::GoldDark);
        cairo_stroke(cr);
        cairo_arc(cr, x0, neckY + r * 0.3, r * 0.3, 0, 2 * kPi);
        pen.Gradient(neckY, neckY + r * 0.6, palette::GoldLight, palette::GoldDark);
        cairo_move_to(cr, x0, neckY - r * 0.22);
        cairo_line_to(cr, x0, neckY + r * 0.02);
        cairo_set_line_width(cr, r * 0.1);
        SetColor(cr, palette::GoldDark);
        cairo_stroke(cr);
        hand(x0 + (x1 - x0) * (handY - neckY) / (bottom - neckY), handY);
    } else if (court == Court::Queen) {
        const double hx = cx - shoulder * 0.42, fx = cx - shoulder * 0.58, fy = neckY + r * 0.85;
        cairo_move_to(cr, hx, handY);
        cairo_curve_to(cr, hx - r * 0.1, handY - r * 0.4, fx + r * 0.1, fy + r * 0.4, fx, fy);
        cairo_set_line_width(cr, r * 0.1);
        SetColor(cr, Hex(0x3C8D3F));
        cairo_stroke(cr);
        cairo_move_to(cr, hx - r * 0.05, handY - r * 0.5);
        cairo_curve_to(cr, hx - r * 0.5, handY - r * 0.65, hx - r * 0.6, handY - r * 0.3,
                       hx - r * 0.05, handY - r * 0.3);
        cairo_close_path(cr);
        SetColor(cr, Hex(0x3C8D3F));
        cairo_fill(cr);
        cairo_arc(cr, fx, fy, r * 0.36, 0, 2 * kPi);
        pen.Fill(Hex(0xE0405A));
        cairo_arc(cr, fx, fy, r * 0.18, 0.5, 2 * kPi);
        cairo_set_line_width(cr, r * 0.07);
        SetColor(cr, Hex(0x9E1F35));
        cairo_stroke(cr);
        hand(hx, handY);
    } else {
        const double x = cx - shoulder * 0.62;
        cairo_move_to(cr, x, neckY - r * 0.3);
        cairo_line_to(cr, x, bottom - r * 0.1);
        cairo_set_line_width(cr, r * 0.16);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        SetColor(cr, Hex(0x7A4E24));
        cairo_stroke(cr);
        cairo_move_to(cr, x + r * 0.06, neckY - r * 0.3);
        cairo_line_to(cr, x + r * 1.0, neckY);
        cairo_line_to(cr, x + r * 0.06, neckY + r * 0.3);
        cairo_close_path(cr);
        pen.Fill(Hex(0xD62839));
        hand(x, handY);
    }

    // Hair behind the head.
    if (court == Court::Queen) {
        cairo_move_to(cr, cx - r * 1.05, headY - r * 0.2);
        cairo_curve_to(cr, cx - r * 1.25, headY + r * 0.9, cx - r * 1.2, neckY + r * 0.7,
                       cx - r * 0.55, neckY + r * 0.5);
        cairo_line_to(cr, cx + r * 0.55, neckY + r * 0.5);
        cairo_curve_to(cr, cx + r * 1.2, neckY + r * 0.7, cx + r * 1.25, headY + r * 0.9,
                       cx + r * 1.05, headY - r * 0.2);
        cairo_arc_negative(cr, cx, headY - r * 0.1, r * 1.06, -0.1, -kPi + 0.1);
        cairo_close_path(cr);
        pen.Fill(fig.hair);
    }

    // Neck and head.
    cairo_rectangle(cr, cx - r * 0.28, headY + r * 0.6, r * 0.56, neckY - headY - r * 0.4);
    SetColor(cr, kSkinShade);
    cairo_fill(cr);
    cairo_arc(cr, cx, headY, r, 0, 2 * kPi);
    pen.Fill(kSkin);

    // Short hair for the jack and king, a fringe for the queen.
    if (court != Court::Queen) {
        cairo_arc(cr, cx, headY, r * 1.02, kPi * 1.02, kPi * 1.98);
        cairo_curve_to(cr, cx + r * 0.7, headY - r * 0.35, cx - r * 0.7, headY - r * 0.35,
                       cx - r * 1.02, headY - r * 0.05);
        cairo_close_path(cr);
        pen.Fill(fig.hair);
    } else {
        cairo_arc(cr, cx, headY, r * 1.0, kPi * 1.05, kPi * 1.95);
        cairo_curve_to(cr, cx + r * 0.4, headY - r * 0.2, cx + r * 0.1, headY - r * 0.55, cx,
                       headY - r * 0.5);
        cairo_curve_to(cr, cx - r * 0.1, headY - r * 0.55, cx - r * 0.4, headY - r * 0.2,
                       cx - r * 0.97, headY - r * 0.15);
        cairo_close_path(cr);
        pen.Fill(fig.hair);
    }

    // King's beard.
    if (court == Court::King) {
        cairo_move_to(cr, cx - r * 0.85, headY + r * 0.1);
        cairo_curve_to(cr, cx - r * 0.8, headY + r * 1.3, cx - r * 0.2, headY + r * 1.55, cx,
                       headY + r * 1.6);
        cairo_curve_to(cr, cx + r * 0.2, headY + r * 1.55, cx + r * 0.8, headY + r * 1.3,
                       cx + r * 0.85, headY + r * 0.1);
        cairo_curve_to(cr, cx + r * 0.5, headY + r * 0.55, cx - r * 0.5, headY + r * 0.55,
                       cx - r * 0.85, headY + r * 0.1);
        cairo_close_path(cr);
        pen.Fill(fig.hair);
    }

    // Face: eyes, cheeks and a small smile.
    const double eyeY = headY + r * 0.05;
    for (double side : {-1.0, 1.0}) {
        cairo_arc(cr, cx + side * r * 0.36, eyeY, r * 0.1, 0, 2 * kPi);
        SetColor(cr, kInk);
        cairo_fill(cr);
        cairo_arc(cr, cx + side * r * 0.55, eyeY + r * 0.33, r * 0.14, 0, 2 * kPi);
        SetColor(cr, Hex(0xE8837A, 0.45));
        cairo_fill(cr);
    }
    if (court == Court::King) {
        // A moustache above the beard.
        cairo_move_to(cr, cx, headY + r * 0.38);
        cairo_curve_to(cr, cx - r * 0.2, headY + r * 0.28, cx - r * 0.5, headY + r * 0.34,
                       cx - r * 0.55, headY + r * 0.52);
        cairo_curve_to(cr, cx - r * 0.3, headY + r * 0.5, cx - r * 0.1, headY + r * 0.5, cx,
                       headY + r * 0.46);
        cairo_curve_to(cr, cx + r * 0.1, headY + r * 0.5, cx + r * 0.3, headY + r * 0.5,
                       cx + r * 0.55, headY + r * 0.52);
        cairo_curve_to(cr, cx + r * 0.5, headY + r * 0.34, cx + r * 0.2, headY + r * 0.28, cx,
                       headY + r * 0.38);
        cairo_close_path(cr);
        SetColor(cr, Hex(0xBDBDBD));
        cairo_fill(cr);
    } else {
        cairo_arc(cr, cx, headY + r * 0.3, r * 0.25, kPi * 0.2, kPi * 0.8);
        cairo_set_line_width(cr, r * 0.08);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        SetColor(cr, court == Court::Queen ? Hex(0xB2283C) : kInk);
        cairo_stroke(cr);
    }

    // Headwear.
    const double crownBase = headY - r * 0.72;
    if (court == Court::King) {
        // Three tall points with jewels.
        const double cw = r * 1.0;
        cairo_move_to(cr, cx - cw, crownBase);
        cairo_line_to(cr, cx - cw * 1.08, crownBase - crownH * 0.95);
        cairo_line_to(cr, cx - cw * 0.5, crownBase - crownH * 0.45);
        cairo_line_to(cr, cx, crownBase - crownH * 1.15);
        cairo_line_to(cr, cx + cw * 0.5, crownBase - crownH * 0.45);
        cairo_line_to(cr, cx + cw * 1.08, crownBase - crownH * 0.95);
        cairo_line_to(cr, cx + cw, crownBase);
        cairo_close_path(cr);
        pen.Gradient(crownBase - crownH * 1.15, crownBase, palette::GoldLight, palette::GoldDark);
        cairo_rectangle(cr, cx - cw * 1.02, crownBase - crownH * 0.22, cw * 2.04, crownH * 0.3);
        pen.Fill(palette::GoldDark);
        const Rgba jewels[] = {Hex(0xD62839), Hex(0x2F6DB0), Hex(0xD62839)};
        for (int i = -1; i <= 1; ++i) {
            cairo_arc(cr, cx + i * cw * 0.62, crownBase - crownH * 0.07, r * 0.11, 0, 2 * kPi);
            SetColor(cr, jewels[i + 1]);
            cairo_fill(cr);
        }
        for (double x : {-1.08, 0.0, 1.08}) {
            cairo_arc(cr, cx + x * cw, crownBase - crownH * (x == 0.0 ? 1.15 : 0.95), r * 0.1, 0,
                      2 * kPi);
            pen.Fill(palette::GoldLight);
        }
    } else if (court == Court::Queen) {
        // A low tiara of rounded points with pearls.
        const double cw = r * 0.95;
        cairo_move_to(cr, cx - cw, crownBase + r * 0.1);
        for (int i = 0; i < 5; ++i) {
            const double x0 = cx - cw + i * cw * 0.4;
            const double peak = (i == 2) ? 0.85 : (i == 1 || i == 3 ? 0.65 : 0.5);
            cairo_curve_to(cr, x0 + cw * 0.05, crownBase - crownH * peak, x0 + cw * 0.35,
                           crownBase - crownH * peak, x0 + cw * 0.4, crownBase + r * 0.1);
        }
        cairo_close_path(cr);
        pen.Gradient(crownBase - crownH * 0.85, crownBase, palette::GoldLight, palette::GoldDark);
        for (int i = 0; i < 5; ++i) {
            const double peak = (i == 2) ? 0.85 : (i == 1 || i == 3 ? 0.65 : 0.5);
            cairo_arc(cr, cx - cw + i * cw * 0.4 + cw * 0.2, crownBase - crownH * peak * 0.72,
                      r * 0.09, 0, 2 * kPi);
            SetColor(cr, Hex(0xFFFDF7));
            cairo_fill(cr);
        }
    } else {
        // A soft cap with a feather.
        cairo_move_to(cr, cx + r * 0.6, crownBase - crownH * 0.2);
        cairo_curve_to(cr, cx + r * 1.6, crownBase - crownH * 1.1, cx + r * 1.2,
                       crownBase - crownH * 1.3, cx + r * 0.9, crownBase - crownH * 1.2);
        cairo_curve_to(cr, cx + r * 1.0, crownBase - crownH * 0.8, cx + r * 0.7,
                       crownBase - crownH * 0.5, cx + r * 0.4, crownBase - crownH * 0.3);
        cairo_close_path(cr);
        pen.Fill(Hex(0xFFF4E0));
        cairo_move_to(cr, cx - r * 1.15, crownBase + r * 0.15);
        cairo_curve_to(cr, cx - r * 1.1, crownBase - crownH * 0.9, cx + r * 1.1,
                       crownBase - crownH * 0.9, cx + r * 1.15, crownBase + r * 0.15);
        cairo_close_path(cr);
        pen.Gradient(crownBase - crownH * 0.9, crownBase, fig.robe, fig.robeDark);
        cairo_rectangle(cr, cx - r * 1.1, crownBase - r * 0.05, r * 2.2, r * 0.24);
        pen.Fill(fig.trim);
    }
}

} // namespace art
