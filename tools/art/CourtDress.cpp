/*
 * Builds a court figure's dress from two sources: a colour set chosen by suit alone, and a table
 * row chosen by rank whose columns are the suits. DressOf joins them into one CourtDress, which
 * the painting code then reads. The Court and Suit values serve directly as array indices, so the
 * table order and the enum order must change together.
 */
#include "tools/art/CourtDress.h"

namespace art {

namespace {

struct SuitColours {
    Rgba robe, robeDark, sleeve;
};

SuitColours ColoursOf(Suit suit) {
    switch (suit) {
    case Suit::Hearts:
        return {Hex(0xC3304A), Hex(0x7E1A2E), Hex(0xF2C14E)};
    case Suit::Diamonds:
        return {Hex(0xDB6A2C), Hex(0x8A3515), Hex(0x3E7CC2)};
    case Suit::Clubs:
        return {Hex(0x2E8B57), Hex(0x17513A), Hex(0xF2C14E)};
    case Suit::Spades:
        return {Hex(0x3A4DA8), Hex(0x1F2766), Hex(0xD8DDE8)};
    }
    // Reached only with a value outside the four suits, and gives default colours.
    return {};
}

// One rank's figures, an entry per suit: hearts, diamonds, clubs, spades.
struct RankRow {
    Held held[4];
    Headwear head[4];
    Beard beard[4];
    // Packed hex colours, turned into Rgba by DressOf.
    unsigned hair[4];
    double side[4];
    double gaze[4];
    // One flag for the whole rank, unlike the columns above.
    bool longHair;
};

// Rows follow the values of Court. The queen of clubs, for example, is row 1, column 2: a tulip
// held on the left, a wreath, dark hair 0x2B1B12 and a level gaze of 0.0.
constexpr RankRow kRows[3] = {
    // jacks
    {{Held::Halberd, Held::Horn, Held::Pennant, Held::Bow},
     {Headwear::FeatherCap, Headwear::Beret, Headwear::Hood, Headwear::BrimHat},
     {Beard::None, Beard::None, Beard::Moustache, Beard::None},
     {0xD9A441, 0x7A4E24, 0xB5562A, 0x2B1B12},
     {-1, 1, -1, 1},
     {0.12, -0.1, 0.0, 0.1},
     false},
    // queens
    {{Held::Rose, Held::Fan, Held::Tulip, Held::Mirror},
     {Headwear::Tiara, Headwear::JewelTiara, Headwear::Wreath, Headwear::Veil},
     {Beard::None, Beard::None, Beard::None, Beard::None},
     {0x5E3419, 0xE0AE4A, 0x2B1B12, 0xA0461E},
     {-1, 1, -1, 1},
     {0.1, -0.1, 0.0, -0.12},
     true},
    // kings
    {{Held::Sword, Held::Axe, Held::Orb, Held::Sceptre},
     {Headwear::PointedCrown, Headwear::LowCrown, Headwear::ArchedCrown, Headwear::TurretCrown},
     {Beard::Full, Beard::Forked, Beard::Short, Beard::Pointed},
     {0xE8E8E8, 0x9A6A3A, 0x4A3426, 0x9C9C9C},
     {1, -1, 1, -1},
     {0.0, 0.12, -0.1, 0.1},
     false},
};

} // namespace

CourtDress DressOf(Court court, Suit suit) {
    const SuitColours c = ColoursOf(suit);
    const RankRow& row = kRows[static_cast<int>(court)];
    const int s = static_cast<int>(suit);
    CourtDress d;
    d.robe = c.robe;
    d.robeDark = c.robeDark;
    d.sleeve = c.sleeve;
    d.held = row.held[s];
    d.headwear = row.head[s];
    d.beard = row.beard[s];
    d.hair = Hex(row.hair[s]);
    d.longHair = row.longHair;
    d.side = row.side[s];
    d.gaze = row.gaze[s];
    return d;
}

} // namespace art
