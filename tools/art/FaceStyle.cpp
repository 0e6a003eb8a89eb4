#include "tools/art/FaceStyle.h"

namespace art {

namespace {

FaceStyle Classic() {
    FaceStyle s;
    s.key = "classic";
    s.nameGroup = "Classic";
    s.rankFont = Font{"DejaVu Serif", true, true};
    // The index column stays inside the 75 x 90 corner that the waste fan and
    // the tableau fan leave visible on covered cards.
    s.rank = FaceRect{8, 7, 48, 44};
    s.suitSmall = FaceRect{14, 54, 36, 36};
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
    // The rank fills the top-left corner; its width stays inside the 75 units
    // a covered waste card shows.
    s.rank = FaceRect{4, 4, 70, 64};
    s.suitSmall = FaceRect{92, 9, 50, 50};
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
