/*
 * Fits text into boxes by the ink its letters cover. TextInkPath measures the text at a trial
 * size, scales that to the box and adds the letters to the path as outlines, so callers can stroke
 * and fill them like other shapes; DrawText wraps it for plain coloured text. MakeLayout gives
 * measuring and drawing the same font settings, which the scaling depends on.
 */
#include "tools/art/TextPainter.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <memory>

namespace art {

namespace {

struct LayoutDeleter {
    void operator()(PangoLayout* l) const { g_object_unref(l); }
};
using LayoutPtr = std::unique_ptr<PangoLayout, LayoutDeleter>;

LayoutPtr MakeLayout(cairo_t* cr, const std::string& text, const Font& font, double size) {
    LayoutPtr layout(pango_cairo_create_layout(cr));
    PangoFontDescription* desc = pango_font_description_new();
    pango_font_description_set_family(desc, font.family.c_str());
    pango_font_description_set_weight(desc, font.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_stretch(desc, font.condensed ? PANGO_STRETCH_SEMI_CONDENSED
                                                            : PANGO_STRETCH_NORMAL);
    pango_font_description_set_absolute_size(desc, size * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), desc);
    pango_font_description_free(desc);
    // Hinting off and metrics unrounded, so that the same text scales smoothly.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(pango_layout_get_context(layout.get()), options);
    cairo_font_options_destroy(options);
    // The layout has to be told that its context's options changed, or it could keep using what it
    // worked out before.
    pango_layout_context_changed(layout.get());
    pango_layout_set_text(layout.get(), text.c_str(), -1);
    return layout;
}

TextInk InkOf(PangoLayout* layout) {
    PangoRectangle ink;
    pango_layout_get_extents(layout, &ink, nullptr);
    return TextInk{static_cast<double>(ink.x) / PANGO_SCALE,
                   static_cast<double>(ink.y) / PANGO_SCALE,
                   static_cast<double>(ink.width) / PANGO_SCALE,
                   static_cast<double>(ink.height) / PANGO_SCALE};
}

} // namespace

TextInk MeasureInk(cairo_t* cr, const std::string& text, const Font& font, double size) {
    LayoutPtr layout = MakeLayout(cr, text, font, size);
    return InkOf(layout.get());
}

double TextInkPath(cairo_t* cr, const std::string& text, const Font& font, const TextBox& box) {
    const double probe = 100.0;
    const TextInk ink = MeasureInk(cr, text, font, probe);
    // Empty text or spaces have no ink: the path is left alone and the division by the width below
    // is avoided.
    if (ink.w <= 0 || ink.h <= 0) {
        return 0.0;
    }
    // With a reference text, the height and the vertical place come from it, so
    // texts drawn in equal boxes share one baseline.
    const TextInk ref = box.sizeLike.empty() ? ink : MeasureInk(cr, box.sizeLike, font, probe);
    // Without a reference text, ink of 400 x 80 in a box of 200 x 60 gives 0.5 and 0.75; the
    // smaller wins, so the size is 50 and the text fits both ways.
    const double scale = std::min(box.w / ink.w, box.h / ref.h);
    const double size = probe * scale;
    LayoutPtr layout = MakeLayout(cr, text, font, size);
    const TextInk fitted = InkOf(layout.get());
    const double refY = ref.y * scale, refH = ref.h * scale;
    // The ink's own offset is taken off because the layout is placed by its origin, while the box
    // is to hold the ink.
    const double x = box.x + (box.w - fitted.w) * box.xAlign - fitted.x;
    const double y = box.y + (box.h - refH) * box.yAlign - refY;
    cairo_move_to(cr, x, y);
    pango_cairo_layout_path(cr, layout.get());
    return size;
}

double DrawText(cairo_t* cr, const std::string& text, const Font& font, const TextBox& box,
                Rgba color) {
    // A path left by earlier drawing would otherwise be filled along with the text.
    cairo_new_path(cr);
    const double size = TextInkPath(cr, text, font, box);
    SetColor(cr, color);
    cairo_fill(cr);
    return size;
}

void ReleaseTextCaches() {
    // The font map goes first, since it holds cairo fonts and cairo's reset needs all cairo
    // objects to be gone. Call this once drawing has ended.
    pango_cairo_font_map_set_default(nullptr);
    cairo_debug_reset_static_data();
}

} // namespace art
