#pragma once
// A canvas's reference size by the screen: long screens take one size, squarer
// (tablet) screens another; a landscape-only canvas swaps sizes as it turns.

#include "platform/scene/Component.h"
#include "platform/scene/Vec2.h"

namespace platform {
class Canvas;
}

namespace table {

/// Chooses the reference size of the canvas on its node.
class ResolutionTablet : public platform::ComponentOf<ResolutionTablet> {
public:
    static constexpr float kLongSide = 1500;    ///< from this long side on, resolution is used
    static constexpr float kTabletRatio = 1.5f; ///< up to this ratio, resolutionTablet is used

    platform::Vec2 resolution{1500, 1500};       ///< reference size of long screens
    platform::Vec2 resolutionTablet{1500, 1500}; ///< reference size of tablet screens
    platform::Vec2 orginResolution{};            ///< the canvas's own reference size
    bool onlyLandscape = false;                  ///< the sizes apply only when lying
    platform::Canvas* canvasScaler = nullptr;    ///< the canvas (found on the node)
    float ratioResolution = 1;                   ///< long side over short side

    void Start() override;
    void Update(double dt) override;

private:
    void Use(platform::Vec2 size);
};

} // namespace table
