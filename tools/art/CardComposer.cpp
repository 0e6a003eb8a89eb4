#include "tools/art/CardComposer.h"

#include "tools/art/CardBackPainter.h"
#include "tools/art/CardPartsPainter.h"
#include "tools/art/CourtPainter.h"

#include <algorithm>

namespace art {

namespace {

// Runs `draw` in the face rectangle `r` of a card `scale` pixels per card unit wide.
template <typename Draw> void InRect(cairo_t* cr, const FaceRect& r, double scale, Draw draw) {
    cairo_save(cr);
    cairo_translate(cr, r.x * scale, r.y * scale);
    draw(r.w * scale, r.h * scale);
    cairo_restore(cr);
}

// The corner index over everything else, as the table draws it: the rank mark is white and,
// like the game, is tinted by painting the suit's colour through it; the small suit beside it.
void DrawCornerIndex(cairo_t* cr, double scale, const FaceStyle& style, Suit s, int rankIndex) {
    InRect(cr, style.rank, scale, [&](double w, double h) {
        cairo_push_group(cr);
        DrawRankMark(cr, w, h, style, rankIndex);
        cairo_pattern_t* mark = cairo_pop_group(cr);
        SetColor(cr, SuitColor(s));
        cairo_mask(cr, mark);
        cairo_pattern_destroy(mark);
    });
    InRect(cr, style.suitSmall, scale, [&](double w, double h) { DrawSuitSmall(cr, w, h, s); });
}

} // namespace

void ComposeCardFace(cairo_t* cr, double x, double y, double width, const FaceStyle& style,
                     int suit, int rankIndex) {
    const double scale = width / kCardWidth;
    const Suit s = static_cast<Suit>(suit);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    DrawFaceBlank(cr, width, kCardHeight * scale);
    const bool court = std::find(style.courtRanks.begin(), style.courtRanks.end(), rankIndex) !=
                       style.courtRanks.end();
    if (court) {
        InRect(cr, style.court, scale, [&](double w, double h) {
            DrawCourt(cr, w, h, static_cast<Court>(rankIndex - 10), s, style.courtLook);
        });
    } else {
        // The large suit spans the card width narrowed by its two edge offsets.
        FaceRect large = style.suitLarge;
        large.x = style.offsetLeft;
        large.w = kCardWidth + style.offsetRight - style.offsetLeft;
        InRect(cr, large, scale, [&](double w, double h) { DrawSuitLarge(cr, w, h, s); });
    }
    DrawCornerIndex(cr, scale, style, s, rankIndex);
    cairo_restore(cr);
}

void ComposeCardBack(cairo_t* cr, double x, double y, double width, int backIndex) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    DrawCardBack(cr, width, width * kCardHeight / kCardWidth, backIndex);
    cairo_restore(cr);
}

void CardShadow(cairo_t* cr, double x, double y, double width) {
    const double scale = width / kCardWidth;
    for (int i = 0; i < 4; ++i) {
        RoundedRectPath(cr, x - i * scale, y + (2 + i) * scale, width + 2 * i * scale,
                        kCardHeight * scale + i * scale, (kCardCorner + i) * scale);
        SetColor(cr, WithAlpha(palette::Black(), 0.07));
        cairo_fill(cr);
    }
}

} // namespace art
