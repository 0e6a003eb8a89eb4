// Index
//   1. strokes and arrow heads
//   2. the icons, one function each
//   3. the HUD's icons and their names
//   4. drawing an icon in a colour

#include "tools/art/IconPainter.h"

#include "tools/art/Shapes.h"
#include "tools/art/TextPainter.h"

#include <algorithm>
#include <cmath>

namespace art {

// ---- 1. strokes and arrow heads -------------------------------------------------------------

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kLine = 9.0; // stroke width in icon units (the box is 100 x 100)

// Ends the current path: cairo_stroke clears it, so the caller can begin the next shape at once.
// The round caps add half the width at each open end, so a line from 20 to 80 at width 10 covers
// 15 to 85.
void Stroke(cairo_t* cr, double width = kLine) {
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// An arrow head with its tip at (x, y) pointing along angle a.
void ArrowHead(cairo_t* cr, double x, double y, double a, double size) {
    // Both back corners lie size units from the tip, 0.55 radians either side of the axis. Size 30
    // gives a head about 25.6 long and 31.4 across at the back, since 30 * cos(0.55) is 25.6 and
    // 30 * sin(0.55) is 15.7.
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x - size * std::cos(a - 0.55), y - size * std::sin(a - 0.55));
    cairo_line_to(cr, x - size * std::cos(a + 0.55), y - size * std::sin(a + 0.55));
    cairo_close_path(cr);
    cairo_fill(cr);
}

// ---- 2. the icons, one function each --------------------------------------------------------

void Undo(cairo_t* cr) {
    // A hook arrow: left-pointing head, then a curve back to the right.
    cairo_move_to(cr, 30, 40);
    cairo_line_to(cr, 62, 40);
    cairo_curve_to(cr, 92, 40, 92, 82, 62, 82);
    cairo_line_to(cr, 40, 82);
    Stroke(cr, 10);
    // The head runs from x = 12 back to about 37.6, so it covers the shaft's round start at x =
    // 30.
    ArrowHead(cr, 12, 40, kPi, 30);
}

// Angles grow clockwise here because y points down, so the arc from 0.78 pi to 2.22 pi passes over
// the top and leaves the bulb open below. The lines through (60, 72) and (40, 72) close it into
// the neck.
void Hint(cairo_t* cr) {
    // A light bulb with rays.
    cairo_arc(cr, 50, 42, 22, kPi * 0.78, kPi * 2.22);
    cairo_line_to(cr, 60, 72);
    cairo_line_to(cr, 40, 72);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_move_to(cr, 40, 80);
    cairo_line_to(cr, 60, 80);
    cairo_move_to(cr, 43, 89);
    cairo_line_to(cr, 57, 89);
    Stroke(cr, 6);
    for (double a : {-kPi * 0.5, -kPi * 0.15, -kPi * 0.85, kPi * 0.12, kPi * 0.88}) {
        cairo_move_to(cr, 50 + 30 * std::cos(a), 42 + 30 * std::sin(a));
        cairo_line_to(cr, 50 + 40 * std::cos(a), 42 + 40 * std::sin(a));
    }
    Stroke(cr, 5);
}

void NewGame(cairo_t* cr) {
    // Two cards, the front one with a plus.
    cairo_save(cr);
    cairo_translate(cr, 40, 50);
    cairo_rotate(cr, -0.28);
    RoundedRectPath(cr, -20, -28, 40, 56, 7);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, 60, 52);
    cairo_rotate(cr, 0.12);
    RoundedRectPath(cr, -21, -29, 42, 58, 7);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_save(cr);
    // The CLEAR operator erases, so the plus becomes a hole in the front card. This relies on
    // DrawIcon drawing into a group: straight on the canvas it would wipe out the picture behind
    // the icon. The restore below brings back the normal operator.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_move_to(cr, 60, 38);
    cairo_line_to(cr, 60, 66);
    cairo_move_to(cr, 46, 52);
    cairo_line_to(cr, 74, 52);
    Stroke(cr, 8);
    cairo_restore(cr);
}

void Menu(cairo_t* cr) {
    for (double y : {28.0, 50.0, 72.0}) {
        cairo_move_to(cr, 20, y);
        cairo_line_to(cr, 80, y);
    }
    Stroke(cr, 10);
}

void Settings(cairo_t* cr) {
    // A gear: teeth around a ring with a hole.
    const int teeth = 8;
    for (int i = 0; i < teeth; ++i) {
        cairo_save(cr);
        cairo_translate(cr, 50, 50);
        cairo_rotate(cr, i * 2 * kPi / teeth);
        // Each tooth reaches from 42 units down to 22 from the centre. The ring has an outer
        // radius of 29, so the two overlap by 7 and leave no gap, and the tooth still ends clear
        // of the hole of radius 12.
        RoundedRectPath(cr, -8, -42, 16, 20, 3);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    cairo_arc(cr, 50, 50, 29, 0, 2 * kPi);
    // Without a new sub-path cairo would join the end of the outer circle to the start of the
    // inner one with a line. The even-odd rule then leaves the inner disc empty.
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, 50, 50, 12, 2 * kPi, 0);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_fill(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void Statistics(cairo_t* cr) {
    // Left edge and top of each bar. The height is 80 minus the top, so all three stand on y = 80:
    // {18, 58} is 22 high and {62, 22} is 58 high.
    const double bars[][2] = {{18, 58}, {40, 38}, {62, 22}};
    for (const auto& b : bars) {
        RoundedRectPath(cr, b[0], b[1], 18, 80 - b[1], 3);
        cairo_fill(cr);
    }
    cairo_move_to(cr, 12, 88);
    cairo_line_to(cr, 88, 88);
    Stroke(cr, 6);
}

void Calendar(cairo_t* cr) {
    RoundedRectPath(cr, 14, 20, 72, 66, 9);
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
    cairo_rectangle(cr, 14, 20, 72, 18);
    cairo_fill(cr);
    cairo_move_to(cr, 32, 12);
    cairo_line_to(cr, 32, 26);
    cairo_move_to(cr, 68, 12);
    cairo_line_to(cr, 68, 26);
    Stroke(cr, 7);
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 3; ++col) {
            cairo_rectangle(cr, 26 + col * 18, 48 + row * 16, 11, 10);
        }
    }
    cairo_fill(cr);
}

void Play(cairo_t* cr) {
    cairo_move_to(cr, 30, 18);
    cairo_line_to(cr, 82, 50);
    cairo_line_to(cr, 30, 82);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 8);
    // Keeps the path for the fill below; a plain cairo_stroke would leave nothing to fill. The
    // round stroke softens the triangle's corners and grows it by 4 units on each side.
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
}

void Pause(cairo_t* cr) {
    RoundedRectPath(cr, 24, 18, 18, 64, 4);
    RoundedRectPath(cr, 58, 18, 18, 64, 4);
    cairo_fill(cr);
}

void Speed(cairo_t* cr, const char* digit) {
    // The speed factor as a times sign and a digit.
    Font font{"DejaVu Sans", true, false};
    cairo_new_path(cr);
    TextInkPath(cr, std::string("\u00D7") + digit, font, TextBox{10, 18, 80, 64, 0.5, 0.5, ""});
    cairo_fill(cr);
}

void Close(cairo_t* cr) {
    cairo_move_to(cr, 24, 24);
    cairo_line_to(cr, 76, 76);
    cairo_move_to(cr, 76, 24);
    cairo_line_to(cr, 24, 76);
    Stroke(cr, 12);
}

void Back(cairo_t* cr) {
    cairo_move_to(cr, 84, 50);
    cairo_line_to(cr, 34, 50);
    Stroke(cr, 11);
    cairo_move_to(cr, 50, 22);
    cairo_line_to(cr, 20, 50);
    cairo_line_to(cr, 50, 78);
    Stroke(cr, 11);
}

// Shared by SoundOn and SoundOff. It stays within x = 52 and leaves an empty path behind, so the
// caller can add its own mark on the right.
void Speaker(cairo_t* cr) {
    cairo_move_to(cr, 12, 38);
    cairo_line_to(cr, 28, 38);
    cairo_line_to(cr, 50, 18);
    cairo_line_to(cr, 50, 82);
    cairo_line_to(cr, 28, 62);
    cairo_line_to(cr, 12, 62);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 4);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
}

void SoundOn(cairo_t* cr) {
    Speaker(cr);
    cairo_arc(cr, 52, 50, 16, -0.8, 0.8);
    // Stroked before the second arc starts, because cairo_arc draws a line from an existing
    // current point to the start of the arc.
    Stroke(cr, 7);
    cairo_arc(cr, 52, 50, 31, -0.85, 0.85);
    Stroke(cr, 7);
}

void SoundOff(cairo_t* cr) {
    Speaker(cr);
    cairo_move_to(cr, 62, 36);
    cairo_line_to(cr, 88, 64);
    cairo_move_to(cr, 88, 36);
    cairo_line_to(cr, 62, 64);
    Stroke(cr, 8);
}

void AutoComplete(cairo_t* cr) {
    // A wand with sparkles.
    cairo_move_to(cr, 18, 84);
    cairo_line_to(cr, 60, 42);
    Stroke(cr, 10);
    StarPath(cr, 68, 32, 20, 8, 4);
    cairo_fill(cr);
    StarPath(cr, 30, 26, 10, 4, 4);
    cairo_fill(cr);
    StarPath(cr, 84, 68, 9, 3.5, 4);
    cairo_fill(cr);
}

void Solution(cairo_t* cr) {
    // A card with a play sign: the game plays its winning line.
    RoundedRectPath(cr, 20, 12, 60, 78, 10);
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
    cairo_move_to(cr, 42, 34);
    cairo_line_to(cr, 64, 51);
    cairo_line_to(cr, 42, 68);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 5);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
}

void Manual(cairo_t* cr) {
    cairo_arc(cr, 50, 50, 38, 0, 2 * kPi);
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
    Font font{"DejaVu Sans", true, false};
    cairo_new_path(cr);
    TextInkPath(cr, "?", font, TextBox{32, 26, 36, 48, 0.5, 0.5, ""});
    cairo_fill(cr);
}

void Chevron(cairo_t* cr, bool up) {
    const double y0 = up ? 64 : 36, y1 = up ? 34 : 66;
    cairo_move_to(cr, 20, y0);
    cairo_line_to(cr, 50, y1);
    cairo_line_to(cr, 80, y0);
    Stroke(cr, 11);
}

void Restart(cairo_t* cr) {
    // Most of a circle, clockwise, with the head at its end.
    const double cx = 50, cy = 52, r = 30;
    // The sweep is 279 degrees, from -63 to 216, clockwise on screen. It ends at the upper left,
    // near (25.7, 34.4).
    const double start = -kPi * 0.35, end = start + kPi * 1.55;
    cairo_arc(cr, cx, cy, r, start, end);
    Stroke(cr, 10);
    // (tx, ty) is the unit tangent at the arc's end, in the direction of travel. The tip lies 16
    // units further along it and the head is about 23.9 long, so its back edge falls behind the
    // arc's end and hides the round cap.
    const double tx = -std::sin(end), ty = std::cos(end);
    ArrowHead(cr, cx + r * std::cos(end) + tx * 16, cy + r * std::sin(end) + ty * 16,
              std::atan2(ty, tx), 28);
}

void Recycle(cairo_t* cr) {
    // Two arrows chasing each other round a circle.
    for (int i = 0; i < 2; ++i) {
        // The second arrow is the first turned by half a circle. Each arc sweeps pi - 0.75, which
        // leaves 0.75 radians before the next one starts; the tip takes 0.32 of that, and 0.43
        // remains as the gap, about 14 units at radius 32.
        const double start = -kPi / 2 + i * kPi + 0.35;
        const double end = start + kPi - 0.75;
        cairo_arc(cr, 50, 50, 32, start, end);
        Stroke(cr, 9);
        const double tipA = end + 0.32;
        ArrowHead(cr, 50 + 32 * std::cos(tipA), 50 + 32 * std::sin(tipA), tipA + kPi / 2, 24);
    }
}

void Lock(cairo_t* cr) {
    cairo_arc(cr, 50, 42, 18, kPi, 2 * kPi);
    cairo_line_to(cr, 68, 50);
    cairo_move_to(cr, 32, 50);
    cairo_line_to(cr, 32, 42);
    Stroke(cr, 9);
    RoundedRectPath(cr, 22, 48, 56, 40, 7);
    cairo_fill(cr);
    cairo_save(cr);
    // The keyhole is cut out of the body, so it has to follow the body's fill, and like the plus
    // in NewGame it needs the group set up by DrawIcon.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_arc(cr, 50, 64, 6, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_rectangle(cr, 47, 64, 6, 14);
    cairo_fill(cr);
    cairo_restore(cr);
}

void Check(cairo_t* cr) {
    cairo_move_to(cr, 18, 52);
    cairo_line_to(cr, 40, 74);
    cairo_line_to(cr, 82, 28);
    Stroke(cr, 13);
}

void Star(cairo_t* cr) {
    StarPath(cr, 50, 53, 44, 19, 5);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 5);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
}

} // namespace

// ---- 3. the HUD's icons and their names -----------------------------------------------------

const std::vector<IconName>& HudIcons() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    // Recycle, Lock and Check are not in the list, though DrawIcon can draw them.
    static const std::vector<IconName> icons{
        {Icon::Undo, "undo"},          {Icon::Hint, "hint"},
        {Icon::NewGame, "new_game"},   {Icon::Menu, "menu"},
        {Icon::Settings, "settings"},  {Icon::Statistics, "statistics"},
        {Icon::Calendar, "calendar"},  {Icon::Play, "play"},
        {Icon::Pause, "pause"},        {Icon::Speed2, "speed_x2"},
        {Icon::Speed3, "speed_x3"},    {Icon::Close, "close"},
        {Icon::Back, "back"},          {Icon::SoundOn, "sound_on"},
        {Icon::SoundOff, "sound_off"}, {Icon::AutoComplete, "auto_complete"},
        {Icon::Solution, "solution"},  {Icon::Manual, "manual"},
        {Icon::ArrowUp, "arrow_up"},   {Icon::ArrowDown, "arrow_down"},
        {Icon::Restart, "restart"},    {Icon::Star, "star"},
    };
    return icons;
}

// ---- 4. drawing an icon in a colour ---------------------------------------------------------

void DrawIcon(cairo_t* cr, Icon icon, double w, double h, Rgba color) {
    cairo_save(cr);
    // The 100 x 100 icon box becomes the largest centred square. For w = 100 and h = 60 the side
    // is 60, the scale 0.6 and the left offset 20. Both sizes must be above zero, because a zero
    // scale is an invalid matrix and puts cr into an error state.
    const double side = std::min(w, h);
    cairo_translate(cr, (w - side) / 2, (h - side) / 2);
    cairo_scale(cr, side / 100.0, side / 100.0);
    cairo_push_group(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    switch (icon) {
    case Icon::Undo:
        Undo(cr);
        break;
    case Icon::Hint:
        Hint(cr);
        break;
    case Icon::NewGame:
        NewGame(cr);
        break;
    case Icon::Menu:
        Menu(cr);
        break;
    case Icon::Settings:
        Settings(cr);
        break;
    case Icon::Statistics:
        Statistics(cr);
        break;
    case Icon::Calendar:
        Calendar(cr);
        break;
    case Icon::Play:
        Play(cr);
        break;
    case Icon::Pause:
        Pause(cr);
        break;
    case Icon::Speed2:
        Speed(cr, "2");
        break;
    case Icon::Speed3:
        Speed(cr, "3");
        break;
    case Icon::Close:
        Close(cr);
        break;
    case Icon::Back:
        Back(cr);
        break;
    case Icon::SoundOn:
        SoundOn(cr);
        break;
    case Icon::SoundOff:
        SoundOff(cr);
        break;
    case Icon::AutoComplete:
        AutoComplete(cr);
        break;
    case Icon::Solution:
        Solution(cr);
        break;
    case Icon::Manual:
        Manual(cr);
        break;
    case Icon::ArrowUp:
        Chevron(cr, true);
        break;
    case Icon::ArrowDown:
        Chevron(cr, false);
        break;
    case Icon::Restart:
        Restart(cr);
        break;
    case Icon::Recycle:
        Recycle(cr);
        break;
    case Icon::Lock:
        Lock(cr);
        break;
    case Icon::Check:
        Check(cr);
        break;
    case Icon::Star:
        Star(cr);
        break;
    }
    // The icon is drawn opaque white into a group, then painted in the colour
    // through that group as a mask, so a translucent colour stays even where
    // strokes overlap.
    cairo_pattern_t* mask = cairo_pop_group(cr);
    // cairo_pop_group also restores the state saved by cairo_push_group, so a colour set before it
    // would be lost.
    SetColor(cr, color);
    cairo_mask(cr, mask);
    // cairo_pop_group hands the pattern over to the caller, so it must be released here.
    cairo_pattern_destroy(mask);
    cairo_restore(cr);
}

} // namespace art
