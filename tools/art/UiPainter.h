#pragma once
// The window and control pictures: button skins, window panel and title bar,
// toggles, the HUD button disc, calendar day cells and the progress bar. The
// stretchable ones are drawn for 9-slice use: corners fixed, edges and middle
// plain enough to stretch.

#include <cairo.h>

namespace art {

/// Button skins by index: 0 green, 1 blue, 2 grey.
inline constexpr int kButtonSkinCount = 3;

/// A rounded button skin, 9-slice friendly.
void DrawButtonSkin(cairo_t* cr, double w, double h, int skin);

/// The window body: an ivory panel with a gold rim and a soft shadow.
void DrawWindowPanel(cairo_t* cr, double w, double h);

/// The window title bar: navy with a gold line, round top corners.
void DrawWindowTitle(cairo_t* cr, double w, double h);

/// A switch, on (green, knob right) or off (grey, knob left).
void DrawToggle(cairo_t* cr, double w, double h, bool on, bool withKnob = true);
/// The round knob that slides over a switch's track.
void DrawSwitchKnob(cairo_t* cr, double w, double h);

/// The round dark disc behind HUD icons.
void DrawHudButton(cairo_t* cr, double w, double h);

/// The check mark of the pickers' chosen tile: a green disc with a white tick.
void DrawCheckBadge(cairo_t* cr, double w, double h);

/// Calendar day cell states.
enum class CellState { Playable, Locked, Today, Selected };

/// A calendar day cell.
void DrawCalendarCell(cairo_t* cr, double w, double h, CellState state);

/// The pulsing selection halo of a calendar cell.
void DrawHalo(cairo_t* cr, double w, double h);

/// The progress bar track and its fill (9-slice friendly).
void DrawProgressTrack(cairo_t* cr, double w, double h);
void DrawProgressFill(cairo_t* cr, double w, double h);

/// A dark translucent strip behind the status bar figures (9-slice friendly).
void DrawStatusStrip(cairo_t* cr, double w, double h);

} // namespace art
