#pragma once
// What tells the twelve court figures apart: each rank and suit has its own
// robe colours, hair, beard, headwear and the thing it holds. The suit's
// colours run through its three figures (hearts crimson, diamonds vermilion,
// clubs green, spades blue) so a court card reads as its suit at a glance.

#include "tools/art/Palette.h"
#include "tools/art/Shapes.h"

namespace art {

/// The three court figures.
enum class Court { Jack = 0, Queen = 1, King = 2 };

/// What a figure holds.
enum class Held { Sceptre, Sword, Axe, Orb, Rose, Fan, Tulip, Mirror, Pennant, Halberd, Horn, Bow };

/// What a figure wears on its head.
enum class Headwear {
    PointedCrown, ///< three tall points with jewels
    LowCrown,     ///< five short points on a broad band
    ArchedCrown,  ///< a closed crown with a cross on top
    TurretCrown,  ///< square battlements
    Tiara,        ///< a low tiara of rounded points with pearls
    JewelTiara,   ///< a tall pointed tiara with one big jewel
    Wreath,       ///< a ring of little flowers
    Veil,         ///< a thin circlet over a veil falling behind
    FeatherCap,   ///< a soft cap with a feather
    Beret,        ///< a flat beret with a pin
    Hood,         ///< a hood around the face
    BrimHat,      ///< a hat with a wide brim and a plume
};

/// The hair on the face.
enum class Beard { None, Full, Forked, Short, Pointed, Moustache };

/// One figure's dress.
struct CourtDress {
    Rgba robe;           ///< the robe's top colour
    Rgba robeDark;       ///< its bottom colour
    Rgba sleeve;         ///< the colour of the under-robe showing at the collar
    Rgba hair;           ///< hair and beard
    Held held = Held::Sceptre;
    Headwear headwear = Headwear::PointedCrown;
    Beard beard = Beard::None;
    bool longHair = false; ///< hair falling to the shoulders
    double side = 1.0;     ///< the side the held thing is on: 1 right, -1 left
    double gaze = 0.0;     ///< where the eyes look, in head radii (negative: left)
};

/// The dress of a court figure of a suit.
CourtDress DressOf(Court court, Suit suit);

} // namespace art
