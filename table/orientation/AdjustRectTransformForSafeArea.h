#pragma once
// Insets a full-screen panel so that nothing on it lies under a cut-out or under
// the advert banner. The long side's lost length (the cut) is measured once for
// the screen; each frame the panel's two long-side edges are pushed in by it and
// its bottom edge is raised by the banner's height. Extras and edge offsets come
// by screen class: tablet, under 2:1, exactly 2:1 and past 2:1.

#include "platform/render/Renderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Vec2.h"

#include <functional>

namespace table {

/// The four screen classes of the safe-area insets.
enum class SafeAreaScreenClass { Tablet = 0, Normal = 1, Equal2 = 2, Large2 = 3 };

/// The class of a screen: tablet up to ratioTablet, then under 2:1, exactly 2:1 (the long side
/// exactly twice the short one in whole pixels) and past 2:1.
SafeAreaScreenClass ClassOfScreen(int width, int height, float ratioTablet);

/// The safe-area insets of one full-screen panel (its anchors span the whole parent).
class AdjustRectTransformForSafeArea
    : public platform::ComponentOf<AdjustRectTransformForSafeArea> {
public:
    float widthScreenSafe = 0;           ///< the cut at the right/top edge (pixels)
    float heightScreenSafe = 0;          ///< the cut at the left/bottom edge (pixels)
    bool adjustForBannerAd = false;      ///< keep the banner's height free at the bottom
    float bannerHeightMobile = 100;      ///< banner height under 2:1 (panel units)
    float bannerHeightLarge2 = 100;      ///< banner height at 2:1 and past it
    float bannerHeightTable = 100;       ///< banner height on a tablet
    float ratio = 2;                     ///< the cut is divided by it (screen pixels per unit)
    float widthTestSafe = 0;             ///< safe width assumed when the device reports none
    float heightTestSafe = 0;            ///< safe height assumed when the device reports none
    platform::Vec2 originOffSetMax{};    ///< the panel's own right/top offsets
    platform::Vec2 originOffSetMin{};    ///< the panel's own left/bottom offsets
    float addWidthScreenNormal = 0;      ///< extra at the right/top under 2:1 (times the ratio)
    float addHeightScreenNormal = 0;     ///< extra at the left/bottom under 2:1 (times the ratio)
    float addWidthScreenRatioLarge2 = 0; ///< extra right/top past 2:1
    float addHeightcreenRatioLarge2 = 0; ///< extra left/bottom past 2:1
    platform::Vec2 addOffSetMaxLarge2{}; ///< offset change right/top past 2:1
    platform::Vec2 addOffSetMinLarge2{}; ///< offset change left/bottom past 2:1
    float addWidthScreenRatioEqual2 = 0; ///< extra right/top at exactly 2:1
    float addHeightcreenRatioEqual2 = 0; ///< extra left/bottom at exactly 2:1
    platform::Vec2 addOffSetMaxEqual2{}; ///< offset change right/top at exactly 2:1
    platform::Vec2 addOffSetMinEqual2{}; ///< offset change left/bottom at exactly 2:1
    float addWidthScreenRatioTablet = 0; ///< extra right/top on a tablet
    float addHeightcreenRatioTablet = 0; ///< extra left/bottom on a tablet
    platform::Vec2 addOffSetMaxTablet{}; ///< offset change right/top on a tablet
    platform::Vec2 addOffSetMinTablet{}; ///< offset change left/bottom on a tablet
    float widthSafe = 0;                 ///< cut plus extra at the right/top edge
    float heightSafe = 0;                ///< cut plus extra at the left/bottom edge
    int resolution = -1;                 ///< the screen class measured (-1: not yet)
    float bannerHeight = 0;              ///< the banner height in force (0 without the banner)
    float ratioTablet = 1.5f;            ///< the tablet class's largest ratio
    platform::Vec2 offSetMax{};          ///< right/top offsets of the class
    platform::Vec2 offSetMin{};          ///< left/bottom offsets of the class
    /// The safe area (screen pixels, y down); empty: the test size, else the whole screen.
    std::function<platform::RectI()> safeArea;

    /// Measures the cut, the class, the banner height, the extras and the offsets for a
    /// screen of this size with this safe area.
    void Measure(platform::Vec2 screen, const platform::RectI& safe);
    /// The panel's left/bottom and right/top offsets on a screen of this shape.
    void EdgeOffsets(bool lying, platform::Vec2& min, platform::Vec2& max) const;
    /// The rect the panel covers on a screen of this size (screen pixels, y down), measuring
    /// first; for a panel in screen pixels (ratio 1) spanning the whole screen.
    platform::RectI SafeRectFor(platform::Vec2 screen, const platform::RectI& safe);
    /// Measures again at the next use (after the banner's room or heights changed).
    void Remeasure() { measuredLong_ = -1; }

    void Start() override;
    void Update(double dt) override;

private:
    platform::RectI CurrentSafe(platform::Vec2 screen) const;
    void MeasureIfChanged(platform::Vec2 screen, const platform::RectI& safe);
    bool originTaken_ = false;
    int measuredLong_ = -1, measuredShort_ = -1, measuredCut_ = -1;
};

} // namespace table
