/*
 * Turns the screen size and its safe rect into offsets for a panel's edges. Start records the
 * panel's own offsets as the base and takes the first measure; Update measures again only when a
 * side or the cut differs. Measure fills the insets and offsets for the screen's class, and
 * EdgeOffsets arranges them for an upright or lying screen. SafeRectFor takes the same path but
 * answers a rect and leaves the node alone.
 */
#include "table/orientation/AdjustRectTransformForSafeArea.h"

#include "platform/Log.h"
#include "platform/scene/Node.h"
#include "platform/world/Scene.h"

#include <algorithm>
#include <cmath>

namespace table {

using platform::Vec2;

namespace {

/// The screen's rounded sides and the long side's lost length, as one measure keeps them.
struct Sides {
    int w, h, longSide, shortSide, cut;
};

Sides SidesOf(Vec2 screen, const platform::RectI& safe) {
    const int w = static_cast<int>(std::lround(screen.x)),
              h = static_cast<int>(std::lround(screen.y));
    const int l = std::max(w, h);
    // Long side is compared with long side, so turning the device keeps the cut: 2400 x 1080 with
    // a safe area of 2300 x 1080 loses 100. A safe area longer than the screen counts as no loss,
    // and a zero short side becomes 1 so that the ratio can be divided.
    return {w, h, l, std::max(1, std::min(w, h)), std::max(0, l - std::max(safe.w, safe.h))};
}

} // namespace

SafeAreaScreenClass ClassOfScreen(int width, int height, float ratioTablet) {
    const int l = std::max(width, height), s = std::max(1, std::min(width, height));
    const float r = static_cast<float>(l) / static_cast<float>(s);
    if (r <= ratioTablet)
        return SafeAreaScreenClass::Tablet;
    // Compares whole pixels, not the float ratio. With ratioTablet at 1.5, 2000 x 1000 is Equal2,
    // 1999 x 1000 is Normal and 2001 x 1000 is Large2.
    if (l == 2 * s)
        return SafeAreaScreenClass::Equal2;
    return l < 2 * s ? SafeAreaScreenClass::Normal : SafeAreaScreenClass::Large2;
}

platform::RectI AdjustRectTransformForSafeArea::CurrentSafe(Vec2 screen) const {
    if (safeArea)
        return safeArea();
    const int w = static_cast<int>(screen.x), h = static_cast<int>(screen.y);
    // Both test sides must be positive; with only one set, the whole screen counts as safe.
    if (widthTestSafe > 0 && heightTestSafe > 0)
        return {0, 0, static_cast<int>(widthTestSafe), static_cast<int>(heightTestSafe)};
    return {0, 0, w, h};
}

void AdjustRectTransformForSafeArea::Measure(Vec2 screen, const platform::RectI& safe) {
    const Sides m = SidesOf(screen, safe);
    const int w = m.w, h = m.h, cut = m.cut;
    // These three are what MeasureIfChanged compares; Remeasure forces a new measure by setting
    // the first to -1, which no screen side equals.
    measuredLong_ = m.longSide;
    measuredShort_ = m.shortSide;
    measuredCut_ = cut;
    widthScreenSafe = heightScreenSafe = static_cast<float>(cut);
    const float r = static_cast<float>(m.longSide) / static_cast<float>(m.shortSide);
    float extraW = 0, extraH = 0;
    const SafeAreaScreenClass kind = ClassOfScreen(w, h, ratioTablet);
    resolution = static_cast<int>(kind);
    switch (kind) {
    case SafeAreaScreenClass::Tablet:
        bannerHeight = bannerHeightTable;
        extraW = addWidthScreenRatioTablet;
        extraH = addHeightcreenRatioTablet;
        // Built from the recorded origin, not from the last result, so repeated measures don't add
        // up.
        offSetMax = originOffSetMax + addOffSetMaxTablet;
        offSetMin = originOffSetMin + addOffSetMinTablet;
        break;
    case SafeAreaScreenClass::Normal:
        bannerHeight = bannerHeightMobile;
        // Only this class scales its extras by the shape: an extra of 10 at 1920 x 1080 becomes
        // about 17.8.
        extraW = addWidthScreenNormal * r;
        extraH = addHeightScreenNormal * r;
        offSetMax = originOffSetMax;
        offSetMin = originOffSetMin;
        break;
    case SafeAreaScreenClass::Equal2:
        bannerHeight = bannerHeightLarge2;
        extraW = addWidthScreenRatioEqual2;
        extraH = addHeightcreenRatioEqual2;
        offSetMax = originOffSetMax + addOffSetMaxEqual2;
        offSetMin = originOffSetMin + addOffSetMinEqual2;
        break;
    case SafeAreaScreenClass::Large2:
        bannerHeight = bannerHeightLarge2;
        extraW = addWidthScreenRatioLarge2;
        extraH = addHeightcreenRatioLarge2;
        offSetMax = originOffSetMax + addOffSetMaxLarge2;
        offSetMin = originOffSetMin + addOffSetMinLarge2;
        break;
    }
    // Must follow the switch, which has just set a height for the class.
    if (!adjustForBannerAd)
        bannerHeight = 0;
    widthSafe = static_cast<float>(cut) + extraW;
    heightSafe = static_cast<float>(cut) + extraH;
    platform::LogDebug("layout", "Width : {0} - Height: {1}", w, h);
    platform::LogDebug("layout", "Safe Area Width : {0} - Height: {1}", safe.w, safe.h);
    platform::LogDebug("layout", "Width Screen Safe : {0},Height Screen Safe : {1}   ",
                       widthScreenSafe, heightScreenSafe);
}

void AdjustRectTransformForSafeArea::EdgeOffsets(bool lying, Vec2& min, Vec2& max) const {
    // The cut lies along the long side, so it goes to the x offsets when lying and to y when
    // upright. Right/top offsets move inwards when negative, left/bottom ones when positive. A cut
    // of 100 without extras at ratio 2 moves each of the two edges in by 50. The banner's height
    // is added undivided, as it is already in panel units.
    if (lying) {
        max = {-widthSafe / ratio, offSetMax.y};
        min = {heightSafe / ratio, offSetMin.y + bannerHeight};
    } else {
        max = {offSetMax.x, -widthSafe / ratio};
        min = {offSetMin.x, heightSafe / ratio + bannerHeight};
    }
}

platform::RectI AdjustRectTransformForSafeArea::SafeRectFor(Vec2 screen,
                                                            const platform::RectI& safe) {
    MeasureIfChanged(screen, safe);
    const int w = static_cast<int>(screen.x), h = static_cast<int>(screen.y);
    // The insets are divided by ratio, so without a positive one the whole screen is answered.
    if (ratio <= 0)
        return {0, 0, w, h};
    Vec2 min, max;
    EdgeOffsets(screen.y < screen.x, min, max);
    const int left = static_cast<int>(std::lround(min.x));
    // Offsets count y upwards and the rect downwards, hence the sign change. On 1000 x 2000 with
    // insets of 100 at the top and 60 at the bottom, the rect is 0, 100, 1000, 1840.
    const int top = static_cast<int>(std::lround(-max.y));
    const int right = static_cast<int>(std::lround(-max.x));
    const int bottom = static_cast<int>(std::lround(min.y));
    return {left, top, w - left - right, h - top - bottom};
}

void AdjustRectTransformForSafeArea::MeasureIfChanged(Vec2 screen, const platform::RectI& safe) {
    // A phone keeps its sides when it turns; a desktop window dragged to a new size, or a safe
    // area reported late, is measured again.
    const Sides m = SidesOf(screen, safe);
    if (m.longSide != measuredLong_ || m.shortSide != measuredShort_ || m.cut != measuredCut_)
        Measure(screen, safe);
}

void AdjustRectTransformForSafeArea::Start() {
    // Taken once, because Update overwrites the node's offsets; reading them again would make the
    // insets part of the origin.
    if (!originTaken_) {
        originOffSetMax = GetNode().OffsetMax();
        originOffSetMin = GetNode().OffsetMin();
        originTaken_ = true;
    }
    if (platform::Scene* scene = GetScene())
        Measure(scene->ScreenSize(), CurrentSafe(scene->ScreenSize()));
}

void AdjustRectTransformForSafeArea::Update(double) {
    platform::Scene* scene = GetScene();
    if (!scene || ratio <= 0)
        return;
    const Vec2 screen = scene->ScreenSize();
    MeasureIfChanged(screen, CurrentSafe(screen));
    Vec2 min, max;
    EdgeOffsets(screen.y < screen.x, min, max);
    platform::Node& node = GetNode();
    // Written only when different, so a still screen leaves the node untouched.
    if (node.OffsetMin() != min)
        node.SetOffsetMin(min);
    if (node.OffsetMax() != max)
        node.SetOffsetMax(max);
}

} // namespace table
