#pragma once
// What the parts of a court figure share: the pen that fills (and, in the
// outlined look, inks) each shape, the skin colours, and where the head,
// neck, shoulders and hand of the figure sit in its picture.

#include "tools/art/Palette.h"
#include "tools/art/Shapes.h"

#include <cairo.h>

namespace art::court {

inline constexpr double kPi = 3.14159265358979323846;
inline constexpr Rgba kSkin = Hex(0xF3CFAA);
inline constexpr Rgba kSkinShade = Hex(0xD9A77F);
inline constexpr Rgba kSteel = Hex(0xD5DCE2);
inline constexpr Rgba kSteelDark = Hex(0x7D8A95);
inline constexpr Rgba kWood = Hex(0x7A4E24);
inline constexpr Rgba kLeaf = Hex(0x3C8D3F);

/// Fills the current path, and outlines it when the look asks for outlines.
class Pen {
public:
    Pen(cairo_t* cr, double outline) : cr_(cr), outline_(outline) {}
    /// Fills with a colour.
    void Fill(Rgba c) const {
        SetColor(cr_, c);
        if (outline_ > 0) {
            cairo_fill_preserve(cr_);
            Ink();
        } else {
            cairo_fill(cr_);
        }
    }
    /// Fills with a vertical gradient between y0 and y1.
    void Gradient(double y0, double y1, Rgba top, Rgba bottom) const {
        FillVertical(cr_, y0, y1, top, bottom, outline_ > 0);
        if (outline_ > 0)
            Ink();
    }
    /// Strokes the current path as a rod of width w with an ink edge in the outlined look.
    void Rod(double w, Rgba c) const {
        cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
        if (outline_ > 0) {
            cairo_set_line_width(cr_, w + 2 * outline_);
            SetColor(cr_, palette::Ink);
            cairo_stroke_preserve(cr_);
        }
        cairo_set_line_width(cr_, w);
        SetColor(cr_, c);
        cairo_stroke(cr_);
    }

private:
    void Ink() const {
        cairo_set_line_width(cr_, outline_);
        cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
        SetColor(cr_, palette::Ink);
        cairo_stroke(cr_);
    }
    cairo_t* cr_;
    double outline_;
};

/// Where the figure's body sits in its picture.
struct Body {
    double cx = 0;       ///< the middle
    double r = 0;        ///< the head's radius
    double crownH = 0;   ///< the room above the head for headwear
    double headY = 0;    ///< the head's centre
    double neckY = 0;    ///< where the neck meets the shoulders
    double bottom = 0;   ///< the bottom of the robe
    double shoulder = 0; ///< half the shoulders' width
    double handY = 0;    ///< the hand's height
};

} // namespace art::court
