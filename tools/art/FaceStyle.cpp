#include "tools/art/FaceStyle.h"

namespace art {

namespace {

// The corner index: the rank with the small suit beside it, both inside the top strip that
// a covered card shows in the tightest tableau fan (44 card units), so a pile squeezed on a
// lying screen still tells spades from clubs and hearts from diamonds.
void CornerIndex(FaceStyle& s, FaceRect rank, FaceRect suit) {
    s.rank = rank;
    s.suitSmall = suit;
}

FaceStyle Classic() {
    FaceStyle s;
    s.key = "classic";
    s.nameGroup = "Classic";
    s.rankFont = Font{"DejaVu Serif", true, true};
    CornerIndex(s, FaceRect{5, 4, 40, 36}, FaceRect{46, 9, 27, 27});
    // Large suit: the full card width narrowed by 30 units on each side.
    s.suitLarge = FaceRect{30, 100, 90, 90};
    s.offsetRight = -30;
    s.offsetLeft = 30;
    // Courts stand to the right of the index column, head at the top so the
    // crown shows on a covered card.
    s.court = FaceRect{58, 8, 86, 194};
    s.courtRanks = {10, 11, 12};
    s.courtLook = CourtLook{true, 0.0, 1.0};
    return s;
}

FaceStyle LargePrint() {
    FaceStyle s;
    s.key = "large";
    s.nameGroup = "Large Print";
    s.rankFont = Font{"DejaVu Sans", true, true};
    CornerIndex(s, FaceRect{4, 3, 50, 40}, FaceRect{57, 5, 37, 37});
    // Large suit and court start below the 90 units a covered card shows, so
    // a fanned pile shows only clean indexes.
    s.suitLarge = FaceRect{23, 94, 104, 104};
    s.offsetRight = -23;
    s.offsetLeft = 23;
    s.court = FaceRect{14, 90, 122, 114};
    s.courtRanks = {10, 11, 12};
    s.courtLook = CourtLook{false, 0.022, 1.15};
    return s;
}

} // namespace

const std::vector<FaceStyle>& FaceStyles() {
    static const std::vector<FaceStyle> styles{Classic(), LargePrint()};
    return styles;
}

const std::vector<std::string>& RankLabels() {
    static const std::vector<std::string> labels{"A", "2", "3",  "4", "5", "6", "7",
                                                 "8", "9", "10", "J", "Q", "K"};
    return labels;
}

} // namespace art
