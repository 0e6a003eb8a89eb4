/*
 * Paints pictures out of whole composed cards, which FannedCard turns around a pivot. Cards
 * painted later cover earlier ones, so the order of the calls decides what stays visible, and the
 * splash ribbon and its text come after the cards. Positions and sizes are fractions of the given
 * width and height, so a drawing follows the size of its picture.
 */
#include "tools/art/ShowcasePainter.h"

#include "tools/art/CardComposer.h"
#include "tools/art/Palette.h"
#include "tools/art/Shapes.h"
#include "tools/art/TextPainter.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

// The origin is moved to the pivot and turned there, so the card, placed from -width / 2 and
// -height, swings about the middle of its bottom edge. Positive angles lean to the right.
void FannedCard(cairo_t* cr, double pivotX, double pivotY, double width, double angle,
                const FaceStyle& style, int suit, int rank) {
    const double height = width * kCardHeight / kCardWidth;
    cairo_save(cr);
    cairo_translate(cr, pivotX, pivotY);
    cairo_rotate(cr, angle);
    CardShadow(cr, -width / 2, -height, width);
    ComposeCardFace(cr, -width / 2, -height, width, style, suit, rank);
    cairo_restore(cr);
}

} // namespace

void DrawSplashLogo(cairo_t* cr, double w, double h) {
    const FaceStyle& style = FaceStyles().front();
    const double cardW = h * 0.36;
    const int suits[] = {3, 0, 2, 1};
    for (int i = 0; i < 4; ++i) {
        // The angles run -0.42, -0.14, 0.14, 0.42 radians, even about the upright; the suits go
        // spades, hearts, clubs, diamonds, so black and red alternate.
        FannedCard(cr, w / 2, h * 0.60, cardW, -0.42 + i * 0.28, style, suits[i], 0);
    }
    // The name on a navy ribbon with a gold rim.
    const double bandY = h * 0.58, bandH = h * 0.26;
    RoundedRectPath(cr, w * 0.05, bandY, w * 0.90, bandH, bandH * 0.3);
    FillVertical(cr, bandY, bandY + bandH, Hex(0x2D5A8C), palette::NavyDark, true);
    cairo_set_line_width(cr, h * 0.012);
    SetColor(cr, palette::Gold);
    cairo_stroke(cr);
    const Font title{"DejaVu Serif", true, false};
    const TextBox titleBox{w * 0.09, bandY + bandH * 0.14, w * 0.82, bandH * 0.72, 0.5, 0.5, ""};
    // Dark edge first, then the gold letters.
    cairo_new_path(cr);
    TextInkPath(cr, "SOLITAIRE", title, titleBox);
    // The stroke is centred on the outline and the gold fill then covers its inner half: of 10.24
    // pixels at a height of 640, about 5 remain as the edge.
    cairo_set_line_width(cr, h * 0.016);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetColor(cr, palette::NavyDark);
    cairo_stroke_preserve(cr);
    FillVertical(cr, titleBox.y, titleBox.y + titleBox.h, palette::GoldLight, palette::Gold);
    const Font sub{"DejaVu Sans", true, false};
    cairo_new_path(cr);
    TextInkPath(cr, "K L O N D I K E", sub,
                TextBox{w * 0.3, bandY + bandH + h * 0.03, w * 0.4, h * 0.08, 0.5, 0.5, ""});
    cairo_set_line_width(cr, h * 0.008);
    SetColor(cr, palette::NavyDark);
    cairo_stroke_preserve(cr);
    SetColor(cr, palette::GoldLight);
    cairo_fill(cr);
}

void DrawAppIcon(cairo_t* cr, double w, double h) {
    const double r = w * 0.22;
    RoundedRectPath(cr, w * 0.02, h * 0.02, w * 0.96, h * 0.96, r);
    // The inner circle sits at 0.4 of the height and the outer at 0.5, which puts the lightest
    // spot above the middle.
    cairo_pattern_t* felt =
        cairo_pattern_create_radial(w * 0.5, h * 0.4, 0, w * 0.5, h * 0.5, w * 0.7);
    AddStop(felt, 0, Hex(0x2F9460));
    AddStop(felt, 1, Hex(0x0C4026));
    cairo_set_source(cr, felt);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(felt);
    cairo_set_line_width(cr, w * 0.025);
    SetColor(cr, palette::Gold);
    cairo_stroke(cr);
    const FaceStyle& style = FaceStyles().back();
    FannedCard(cr, w * 0.47, h * 0.86, w * 0.42, -0.22, style, 0, 0);
    FannedCard(cr, w * 0.53, h * 0.88, w * 0.42, 0.16, style, 3, 0);
}

void DrawFacePreview(cairo_t* cr, double w, double h, const FaceStyle& style) {
    // The fan fills the tile: the upright middle card is 90 % of its height.
    const double cardW = std::min(w * 0.44, h * 0.90 / (kCardHeight / kCardWidth));
    // With a card at most 0.90 of the height and the pivot at 0.96, the upright card keeps at
    // least 0.06 free above it.
    const double pivotY = h * 0.96;
    // A ten, an ace and, on top where its court picture shows whole, a king; spread so each
    // covered card shows its whole corner index (rank and suit).
    FannedCard(cr, w / 2, pivotY, cardW, -0.45, style, 1, 9);
    FannedCard(cr, w / 2, pivotY, cardW, 0.0, style, 3, 0);
    FannedCard(cr, w / 2, pivotY, cardW, 0.45, style, 0, 12);
}

} // namespace art
