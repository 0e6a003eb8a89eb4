#pragma once
// Pictures made of whole composed cards: the splash logo and the previews of
// the face styles shown by the face picker.

#include "tools/art/FaceStyle.h"

#include <cairo.h>

namespace art {

/// The splash picture: four aces fanned behind the game's name.
void DrawSplashLogo(cairo_t* cr, double w, double h);

/// The application's icon: an ace on a felt tile.
void DrawAppIcon(cairo_t* cr, double w, double h);

/// A preview of a face style: three fanned cards on a transparent ground.
void DrawFacePreview(cairo_t* cr, double w, double h, const FaceStyle& style);

} // namespace art
