/*
 * Paints the pieces of a card face and the empty slots with cairo, each into a box whose top-left
 * corner is the origin. Suit signs are paths centred in the box and sized from its width or its
 * shorter side, while card-shaped outlines scale by the card unit, w / kCardWidth. The foundation
 * and stock slots paint the pile base first and lay their sign over it. Colours and line widths
 * set here stay set on the context, and only temporary clips and translations are undone.
 */
#include "tools/art/CardPartsPainter.h"

#include "tools/art/IconPainter.h"

#include <algorithm>

namespace art {

Rgba SuitColor(Suit suit) {
    return IsRed(suit) ? palette::SuitRed : palette::SuitBlack;
}

void DrawRankMark(cairo_t* cr, double w, double h, const FaceStyle& style, int rankIndex) {
    // The index is checked by at(), and a negative one becomes a huge size_t, so it fails the same
    // check.
    const std::string& label = RankLabels().at(static_cast<size_t>(rankIndex));
    // Every rank is fitted and placed as if it were "JQK", so the marks share one
    // baseline and the tails of J and Q stay inside the picture; a wide
    // "10" is narrowed to the box instead of overflowing it.
    TextBox box{0.02 * w, 0.04 * h, 0.96 * w, 0.92 * h, 0.5, 0.5, "JQK"};
    DrawText(cr, label, style.rankFont, box, palette::White);
}

void DrawSuitSmall(cairo_t* cr, double w, double h, Suit suit) {
    const double size = std::min(w, h) * 0.96;
    SuitPath(cr, suit, w / 2, h / 2, size);
    SetColor(cr, SuitColor(suit));
    cairo_fill(cr);
}

void DrawSuitLarge(cairo_t* cr, double w, double h, Suit suit) {
    const double size = std::min(w, h) * 0.94;
    const Rgba base = SuitColor(suit);
    const Rgba light = Mix(base, palette::White, 0.28);
    const Rgba dark = Mix(base, Hex(0x000000), 0.22);
    // Outline first and the fill over it, so the overlapping lobes of a club
    // show no seams inside.
    SuitPath(cr, suit, w / 2, h / 2, size);
    // The stroke is centred on the path, so half of it, 0.012 of the size, lies outside the sign
    // and stays visible after the fill. The outlined sign then takes 0.94 * 1.024, about 0.96, of
    // the shorter side.
    cairo_set_line_width(cr, size * 0.024);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetColor(cr, dark);
    cairo_stroke(cr);
    // Stroking used up the path, so it is built again for the fill and once more for the clip.
    SuitPath(cr, suit, w / 2, h / 2, size);
    FillVertical(cr, h / 2 - size / 2, h / 2 + size / 2, light, dark);
    // A soft gloss on the upper left lobe.
    cairo_save(cr);
    SuitPath(cr, suit, w / 2, h / 2, size);
    // Without the clip, cairo_paint would spread the gloss beyond the sign; the restore below
    // lifts it again.
    cairo_clip(cr);
    cairo_pattern_t* gloss =
        cairo_pattern_create_radial(w * 0.36, h * 0.30, 0, w * 0.36, h * 0.30, size * 0.34);
    AddStop(gloss, 0, WithAlpha(palette::White, 0.35));
    AddStop(gloss, 1, WithAlpha(palette::White, 0.0));
    cairo_set_source(cr, gloss);
    cairo_paint(cr);
    cairo_pattern_destroy(gloss);
    cairo_restore(cr);
}

void DrawFaceBlank(cairo_t* cr, double w, double h) {
    const double unit = w / kCardWidth;
    const double inset = 1.0 * unit;
    RoundedRectPath(cr, inset, inset, w - 2 * inset, h - 2 * inset, kCardCorner * unit);
    // The edge is stroked along this same path, so the fill has to keep it.
    FillVertical(cr, 0, h, palette::CardFace, Hex(0xF6F0E2), true);
    // Centred 1 unit inside the box, the 1.4 unit line ends 0.3 units short of the border and is
    // not cut off.
    cairo_set_line_width(cr, 1.4 * unit);
    SetColor(cr, palette::CardEdge);
    cairo_stroke(cr);
}

void DrawPileBase(cairo_t* cr, double w, double h) {
    const double unit = w / kCardWidth;
    const double inset = 3.0 * unit;
    RoundedRectPath(cr, inset, inset, w - 2 * inset, h - 2 * inset, kCardCorner * unit);
    SetColor(cr, WithAlpha(palette::Black(), 0.16));
    // The line covers half of this dark fill and half bare table, so its inner half looks slightly
    // darker.
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 3.0 * unit);
    SetColor(cr, WithAlpha(palette::White, 0.45));
    cairo_stroke(cr);
}

void DrawFoundationBase(cairo_t* cr, double w, double h, Suit suit) {
    DrawPileBase(cr, w, h);
    SuitPath(cr, suit, w / 2, h / 2, w * 0.5);
    SetColor(cr, WithAlpha(palette::White, 0.28));
    cairo_fill(cr);
}

void DrawStockSlot(cairo_t* cr, double w, double h, bool refresh) {
    DrawPileBase(cr, w, h);
    const double size = w * 0.56;
    cairo_save(cr);
    // The icon draws from its own origin, so the origin moves to centre it: 0.22 * w from the
    // left.
    cairo_translate(cr, (w - size) / 2, (h - size) / 2);
    if (refresh) {
        DrawIcon(cr, Icon::Recycle, size, size, WithAlpha(palette::White, 0.75));
    } else {
        DrawIcon(cr, Icon::Lock, size, size, WithAlpha(palette::White, 0.6));
    }
    cairo_restore(cr);
}

void DrawBurstParticle(cairo_t* cr, double w, double h, Suit suit) {
    const Rgba base = IsRed(suit) ? Hex(0xFF4D5E) : Hex(0x3A4A5C);
    cairo_pattern_t* glow = cairo_pattern_create_radial(w / 2, h / 2, 0, w / 2, h / 2, w / 2);
    AddStop(glow, 0, WithAlpha(palette::GoldLight, 0.85));
    AddStop(glow, 0.55, WithAlpha(palette::Gold, 0.35));
    // The last stop is fully transparent, so painting the whole surface adds nothing outside the
    // circle of radius w / 2.
    AddStop(glow, 1, WithAlpha(palette::Gold, 0.0));
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
    SuitPath(cr, suit, w / 2, h / 2, w * 0.62);
    SetColor(cr, base);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, w * 0.035);
    SetColor(cr, palette::White);
    cairo_stroke(cr);
}

} // namespace art
