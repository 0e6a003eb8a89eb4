#pragma once
// The game's colours, shared by every picture so cards, table and windows read
// as one design: warm ivory cards, deep felt tables, gold accents, and three
// button colours (green, blue, grey).

#include <cairo.h>

namespace art {

/// A colour with components 0..1.
struct Rgba {
    double r = 1, g = 1, b = 1, a = 1;
};

/// Builds a colour from 0xRRGGBB and an alpha.
constexpr Rgba Hex(unsigned rgb, double alpha = 1.0) {
    return Rgba{((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0,
                alpha};
}

/// The same colour with another alpha.
constexpr Rgba WithAlpha(Rgba c, double alpha) {
    return Rgba{c.r, c.g, c.b, alpha};
}

/// A mix of two colours, t = 0 gives a, 1 gives b.
constexpr Rgba Mix(Rgba a, Rgba b, double t) {
    return Rgba{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
                a.a + (b.a - a.a) * t};
}

/// Sets the source of the context to a colour.
inline void SetColor(cairo_t* cr, Rgba c) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

/// Adds a colour stop to a gradient.
inline void AddStop(cairo_pattern_t* p, double offset, Rgba c) {
    cairo_pattern_add_color_stop_rgba(p, offset, c.r, c.g, c.b, c.a);
}

namespace palette {
inline constexpr Rgba White = Hex(0xFFFFFF);
constexpr Rgba Black() {
    return Hex(0x000000);
}
inline constexpr Rgba CardFace = Hex(0xFFFDF7);
inline constexpr Rgba CardEdge = Hex(0xB9B3A6);
inline constexpr Rgba SuitRed = Hex(0xD62839);
inline constexpr Rgba SuitBlack = Hex(0x1F2A36);
inline constexpr Rgba Ink = Hex(0x22303C);
inline constexpr Rgba Gold = Hex(0xF2C14E);
inline constexpr Rgba GoldDark = Hex(0xB8862B);
inline constexpr Rgba GoldLight = Hex(0xFFE9A8);
inline constexpr Rgba Navy = Hex(0x1D3F66);
inline constexpr Rgba NavyDark = Hex(0x122A47);
inline constexpr Rgba Cream = Hex(0xFBF6EC);
inline constexpr Rgba CreamShade = Hex(0xEADFC9);
inline constexpr Rgba Shadow = Hex(0x000000, 0.35);
inline constexpr Rgba GreenTop = Hex(0x6CC64F);
inline constexpr Rgba GreenBottom = Hex(0x2F8A2F);
inline constexpr Rgba GreenEdge = Hex(0x1F5F22);
inline constexpr Rgba BlueTop = Hex(0x4FA8F0);
inline constexpr Rgba BlueBottom = Hex(0x1B63C0);
inline constexpr Rgba BlueEdge = Hex(0x123F80);
inline constexpr Rgba GreyTop = Hex(0xA7B4BD);
inline constexpr Rgba GreyBottom = Hex(0x667884);
inline constexpr Rgba GreyEdge = Hex(0x414E57);
inline constexpr Rgba Bronze = Hex(0xC7833F);
inline constexpr Rgba BronzeDark = Hex(0x7A4A1E);
inline constexpr Rgba Silver = Hex(0xD5DCE2);
inline constexpr Rgba SilverDark = Hex(0x7D8A95);
} // namespace palette

} // namespace art
