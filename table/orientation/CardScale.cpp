/*
 * Derives one card scale for both axes from the screen's sides, given in either order; upright it
 * ignores the ratio, lying it multiplies the ratio by a factor.
 */
#include "table/orientation/CardScale.h"

#include <algorithm>

namespace table {

float RatioResolution(int width, int height) {
    const int l = std::max(width, height), s = std::max(1, std::min(width, height));
    return static_cast<float>(l) / static_cast<float>(s);
}

platform::Vec2 ConvertSizeCard(bool isPortrait, int width, int height) {
    const int l = std::max(width, height), s = std::max(1, std::min(width, height));
    const bool xr = s == 828 && l == 1792;
    if (isPortrait) {
        const float v = xr ? 0.95f : 0.93f;
        return {v, v};
    }
    const float r = RatioResolution(width, height);
    float c;
    if (l == 2 * s)
        c = 0.63f;
    else if (r <= 1.5f)
        c = 0.62f;
    else if (l < 2 * s)
        c = 0.67f;
    else
        c = xr ? 0.59f : 0.5f;
    // Lying at 2400 x 1080, r is about 2.22 and c is 0.5, giving about 1.11.
    return {r * c, r * c};
}

} // namespace table
