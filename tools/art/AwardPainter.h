#pragma once
// Medals of the daily challenge and the result window's awards: the trophy
// (won), the card stack (lost), the laurel, the best-time burst and the small
// cup mark beside a result line.

#include <cairo.h>

namespace art {

/// A medal by type: 0 none (an empty socket), 1 bronze, 2 silver, 3 gold.
void DrawMedal(cairo_t* cr, double w, double h, int type);

/// The won game's trophy.
void DrawTrophy(cairo_t* cr, double w, double h);

/// The lost game's picture: a tipped-over card stack.
void DrawLostCards(cairo_t* cr, double w, double h);

/// A laurel wreath, open at the top.
void DrawLaurel(cairo_t* cr, double w, double h);

/// Gold rays behind a new best time.
void DrawBestTimeBurst(cairo_t* cr, double w, double h);

/// The small gold mark of a won day on the calendar: a coin with a star.
void DrawDayMedalMark(cairo_t* cr, double w, double h);

/// The small cup beside a result line.
void DrawCupMark(cairo_t* cr, double w, double h);

} // namespace art
