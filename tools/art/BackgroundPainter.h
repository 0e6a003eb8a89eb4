#pragma once
// The table backgrounds: a lit felt with a faint pattern, drawn for an upright
// and a lying screen. They are stored at half the screen size; the game scales
// them up, which smooth gradients survive unharmed.

#include <cairo.h>

namespace art {

/// Number of table backgrounds.
inline constexpr int kBackgroundCount = 4;

/// Draws background `index` into the box (0, 0, w, h), upright or lying by its shape.
void DrawBackground(cairo_t* cr, double w, double h, int index);

} // namespace art
