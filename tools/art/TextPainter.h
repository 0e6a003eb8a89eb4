#pragma once
// Text drawn with pango from the system's DejaVu fonts (found by fontconfig at
// run time). Texts are fitted into a box: a text that would overflow is drawn
// smaller rather than cut.

#include "tools/art/Palette.h"

#include <cairo.h>

#include <string>

namespace art {

/// Which DejaVu face a text uses.
struct Font {
    std::string family = "DejaVu Sans";
    bool bold = true;
    bool condensed = false;
};

/// A box and how the text sits in it.
struct TextBox {
    double x = 0, y = 0, w = 0, h = 0;
    double xAlign = 0.5;  ///< 0 left, 0.5 centre, 1 right
    double yAlign = 0.5;  ///< 0 top, 0.5 middle, 1 bottom
    std::string sizeLike; ///< when set, the height is fitted as if this text were drawn
};

/// Size of a text's ink (the drawn glyphs) at a font size, in user units.
struct TextInk {
    double x = 0, y = 0, w = 0, h = 0;
};

/// Measures the ink of a text at a pixel size.
TextInk MeasureInk(cairo_t* cr, const std::string& text, const Font& font, double size);

/// Adds the glyph outlines of a text to the current path, its ink fitted into
/// the box (as large as fits, aspect kept); returns the size used.
double TextInkPath(cairo_t* cr, const std::string& text, const Font& font, const TextBox& box);

/// Fills a text fitted into a box in a colour; returns the size used.
double DrawText(cairo_t* cr, const std::string& text, const Font& font, const TextBox& box,
                Rgba color);

/// Frees the font caches pango, cairo and fontconfig keep for the life of the
/// process, so a leak checker sees a clean exit; text can be drawn again afterwards.
void ReleaseTextCaches();

} // namespace art
