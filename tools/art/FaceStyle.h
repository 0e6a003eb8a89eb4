#pragma once
// The face styles: where each part of a card face sits, in card units, and
// how its parts are drawn. A card is 150 x 210 card units; the pictures are
// drawn at twice that (300 x 420 pixels), so they stay sharp on a tall phone
// (about 140 px a card) and on a desktop window.

#include "tools/art/Palette.h"
#include "tools/art/TextPainter.h"

#include <string>
#include <vector>

namespace art {

/// Card size in card units, and pixels per card unit in the pictures.
inline constexpr double kCardWidth = 150.0;
inline constexpr double kCardHeight = 210.0;
inline constexpr double kCardCorner = 12.0;
inline constexpr double kPixelsPerUnit = 2.0;

/// A rectangle on the card face in card units (x, y from the top-left corner).
struct FaceRect {
    double x = 0, y = 0, w = 0, h = 0;
    /// Width and height in picture pixels.
    int PixelWidth() const { return static_cast<int>(w * kPixelsPerUnit + 0.5); }
    int PixelHeight() const { return static_cast<int>(h * kPixelsPerUnit + 0.5); }
};

/// How the court figures of a style are drawn.
struct CourtLook {
    bool framed = true;     ///< a gold-lined portrait frame behind the figure
    double outline = 0.0;   ///< ink outline width relative to the picture width (0: none)
    double headScale = 1.0; ///< head size relative to the classic figure
};

/// One face style: its key (the picture folder), display name, layout and fonts.
struct FaceStyle {
    std::string key;             ///< folder name under images/faces/
    std::string nameGroup;       ///< the style's name
    Font rankFont;               ///< font of the rank marks
    FaceRect rank;               ///< the rank mark, top-left
    FaceRect suitSmall;          ///< the small suit icon
    FaceRect suitLarge;          ///< the large middle suit picture
    FaceRect court;              ///< the jack, queen and king pictures
    double offsetRight = 0;      ///< offsetSuitLarge.x: right-edge offset of the large suit
    double offsetLeft = 0;       ///< offsetSuitLarge.y: left-edge offset of the large suit
    std::vector<int> courtRanks; ///< 0-based ranks showing a court picture
    CourtLook courtLook;
};

/// The styles, in the order of the face style setting: classic first, then large print.
const std::vector<FaceStyle>& FaceStyles();

/// Rank labels, index 0 = ace .. 12 = king.
const std::vector<std::string>& RankLabels();

} // namespace art
