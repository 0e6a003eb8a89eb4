/*
 * Builds the square icon from background 0 and two copies of card back 0, then saves it at each
 * required size.
 */
#include "tools/art/AppIconPainter.h"

#include "tools/art/BackgroundPainter.h"
#include "tools/art/CardBackPainter.h"

#include <numbers>
#include <string>

namespace art {

Canvas PaintAppIcon(int size) {
    Canvas canvas(size, size);
    cairo_t* cr = canvas.Context();
    const double s = size;
    DrawBackground(cr, s, s, 0);
    // a card is 140 x 210; two of them, turned apart about the foot of the pair
    const double h = s * 0.5, w = h * 140.0 / 210.0;
    for (const double turn : {-12.0, 12.0}) {
        cairo_save(cr);
        // Cairo applies these transforms to points last one first: the card's foot centre moves to
        // the origin, turns there, then lands on the pivot. At size 512 that is (256, 399.36).
        cairo_translate(cr, s / 2, s * 0.78);
        cairo_rotate(cr, turn * std::numbers::pi / 180);
        cairo_translate(cr, -w / 2, -h);
        DrawCardBack(cr, w, h, 0);
        cairo_restore(cr);
    }
    return canvas;
}

void WriteAppIcons(const std::filesystem::path& folder) {
    for (const int size : {192, 512})
        PaintAppIcon(size).WritePng(folder / ("icon-" + std::to_string(size) + ".png"));
}

} // namespace art
