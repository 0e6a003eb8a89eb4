#pragma once
// The page's home-screen icon: two fanned card backs on the table's felt, filling the whole
// square (a launcher may cut it to a circle or a rounded square, so the cards keep to the
// middle 60%).

#include "tools/art/Canvas.h"

#include <filesystem>

namespace art {

/// The icon drawn at size x size pixels.
Canvas PaintAppIcon(int size);

/// Writes icon-192.png and icon-512.png into folder.
void WriteAppIcons(const std::filesystem::path& folder);

} // namespace art
