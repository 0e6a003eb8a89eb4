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
    return {};
}

} // namespace

CourtDress DressOf(Court court, Suit suit) {
    const SuitColours c = ColoursOf(suit);
    CourtDress d;
    d.robe = c.robe;
    d.robeDark = c.robeDark;
    d.sleeve = c.sleeve;
    const int s = static_cast<int>(suit);
    // One row per rank, one entry per suit: hearts, diamonds, clubs, spades.
    switch (court) {
    case Court::King: {
        static constexpr Held held[] = {Held::Sword, Held::Axe, Held::Orb, Held::Sceptre};
        static constexpr Headwear head[] = {Headwear::PointedCrown, Headwear::LowCrown,
                                            Headwear::ArchedCrown, Headwear::TurretCrown};
        static constexpr Beard beard[] = {Beard::Full, Beard::Forked, Beard::Short,
                                          Beard::Pointed};
        static constexpr unsigned hair[] = {0xE8E8E8, 0x9A6A3A, 0x4A3426, 0x9C9C9C};
        static constexpr double side[] = {1, -1, 1, -1};
        static constexpr double gaze[] = {0.0, 0.12, -0.1, 0.1};
        d.held = held[s];
        d.headwear = head[s];
        d.beard = beard[s];
        d.hair = Hex(hair[s]);
        d.side = side[s];
        d.gaze = gaze[s];
        break;
    }
    case Court::Queen: {
        static constexpr Held held[] = {Held::Rose, Held::Fan, Held::Tulip, Held::Mirror};
        static constexpr Headwear head[] = {Headwear::Tiara, Headwear::JewelTiara,
                                            Headwear::Wreath, Headwear::Veil};
        static constexpr unsigned hair[] = {0x5E3419, 0xE0AE4A, 0x2B1B12, 0xA0461E};
        static constexpr double side[] = {-1, 1, -1, 1};
        static constexpr double gaze[] = {0.1, -0.1, 0.0, -0.12};
        d.held = held[s];
        d.headwear = head[s];
        d.hair = Hex(hair[s]);
        d.longHair = true;
        d.side = side[s];
        d.gaze = gaze[s];
        break;
    }
    case Court::Jack: {
        static constexpr Held held[] = {Held::Halberd, Held::Horn, Held::Pennant, Held::Bow};
        static constexpr Headwear head[] = {Headwear::FeatherCap, Headwear::Beret,
                                            Headwear::Hood, Headwear::BrimHat};
        static constexpr Beard beard[] = {Beard::None, Beard::None, Beard::Moustache,
                                          Beard::None};
        static constexpr unsigned hair[] = {0xD9A441, 0x7A4E24, 0xB5562A, 0x2B1B12};
        static constexpr double side[] = {-1, 1, -1, 1};
        static constexpr double gaze[] = {0.12, -0.1, 0.0, 0.1};
        d.held = held[s];
        d.headwear = head[s];
        d.beard = beard[s];
        d.hair = Hex(hair[s]);
        d.side = side[s];
        d.gaze = gaze[s];
        break;
    }
    }
    return d;
}

} // namespace art
