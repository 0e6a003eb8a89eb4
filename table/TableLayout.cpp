#include "table/TableLayout.h"

#include "table/CardItem.h"

#include <algorithm>

namespace table {

namespace {
// Bands kept free for the HUD: the status strip above the table, the buttons below it.
constexpr float kTopBand = 0.04f;
constexpr float kBottomBand = 0.085f;
constexpr float kLyingBottomBand = 0.12f;
} // namespace

TableLayout ComputeTableLayout(platform::Vec2 screen, const platform::RectI& safeArea,
                               bool leftHanded, float floor) {
    TableLayout l;
    platform::RectI safe = safeArea;
    if (safe.w <= 0 || safe.h <= 0)
        safe = {0, 0, static_cast<int>(screen.x), static_cast<int>(screen.y)};
    const float left = static_cast<float>(safe.x);
    const float width = static_cast<float>(safe.w);
    const float top = screen.y - static_cast<float>(safe.y);
    const float bottom = screen.y - static_cast<float>(safe.y + safe.h);
    const float height = top - bottom;
    l.upright = screen.y >= screen.x;
    if (floor < 0)
        floor = bottom + height * (l.upright ? kBottomBand : kLyingBottomBand);
    l.ratio = std::max(screen.x, screen.y) / std::max(1.0f, std::min(screen.x, screen.y));

    if (l.upright) {
        const float pitch = width / 7.0f;
        // As wide as the seven columns allow, unless the screen is too low for cards that big
        // (a window near square); the room the bottom panel leaves when away counts too.
        const float tall = std::max(height * 0.16f, (top - floor) * 0.185f);
        l.scale = std::min(pitch * 0.94f / CardItem::kWidth, tall / CardItem::kHeight);
        const float cardH = CardItem::kHeight * l.scale;
        const float gridLeft = left + (width - 7 * pitch) / 2;
        auto column = [&](int c) { return gridLeft + pitch * (static_cast<float>(c) + 0.5f); };
        const float row1 = top - height * kTopBand - cardH / 2;
        const float row2 = row1 - cardH * 1.2f;
        // Right-handed: foundations on the left, the waste fanning towards the stock on the right.
        const int firstFoundation = leftHanded ? 3 : 0;
        for (int i = 0; i < 4; ++i)
            l.foundations[static_cast<std::size_t>(i)] = {column(firstFoundation + i), row1};
        l.stock = {column(leftHanded ? 0 : 6), row1};
        l.waste = {column(leftHanded ? 1 : 4), row1};
        for (int i = 0; i < 7; ++i)
            l.tableau[static_cast<std::size_t>(i)] = {column(i), row2};
        l.tableauFreeHeight = (row2 + cardH / 2 - floor) / l.scale;
        return l;
    }

    // Lying: the tableau in the middle from the top, foundations in a 2 x 2 block on one side,
    // the stock above the waste on the other.
    // Across, 11.6 columns; down, a card a quarter of the height, or more of the room above
    // the floor when the bottom panel is away.
    const float tall = std::max(height * 0.25f, (top - floor) * 0.28f);
    const float pitch =
        std::min(width / 11.6f, tall / CardItem::kHeight * CardItem::kWidth * 1.08f);
    l.scale = pitch * 0.92f / CardItem::kWidth;
    const float cardH = CardItem::kHeight * l.scale;
    const float middle = left + width / 2;
    const float row1 = top - height * 0.03f - cardH / 2;
    const float row2 = row1 - cardH * 1.15f;
    for (int i = 0; i < 7; ++i)
        l.tableau[static_cast<std::size_t>(i)] = {middle + pitch * (static_cast<float>(i) - 3.0f),
                                                  row1};
    const float sideInner = pitch * 4.1f; // from the middle to a side block's inner column
    auto sideColumn = [&](float side, float c) { return middle + side * (sideInner + pitch * c); };
    const float footSide = leftHanded ? 1.0f : -1.0f; // the foundations' side
    const float deckSide = -footSide;
    for (int i = 0; i < 4; ++i) {
        // Read left to right in holder order whichever side the block is on.
        const bool outer = (i % 2 == 0) == (footSide < 0);
        l.foundations[static_cast<std::size_t>(i)] = {sideColumn(footSide, outer ? 1.0f : 0.0f),
                                                      i < 2 ? row1 : row2};
    }
    l.stock = {sideColumn(deckSide, 1.0f), row1};
    // The waste fans right, so it starts in the left one of the deck's two columns.
    l.waste = {std::min(sideColumn(deckSide, 0.0f), sideColumn(deckSide, 1.0f)), row2};
    l.tableauFreeHeight = (row1 + cardH / 2 - floor) / l.scale;
    // Below the foundations' block nothing is ever dealt, moved or fanned.
    const float blockLeft = std::min(sideColumn(footSide, 0.0f), sideColumn(footSide, 1.0f));
    const float blockBottom = row2 - cardH / 2 - pitch * 0.1f;
    l.clearSpot = {blockLeft - pitch / 2, floor, pitch * 2, std::max(0.0f, blockBottom - floor)};
    return l;
}

} // namespace table
