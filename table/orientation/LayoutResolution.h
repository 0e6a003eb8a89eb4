#pragma once
// Keeps a layout element at least 900 units wide upright and 1300 lying.

#include "platform/scene/Component.h"

namespace table {

/// The minimum width of a node in a layout, by orientation.
class LayoutResolution : public platform::ComponentOf<LayoutResolution> {
public:
    static constexpr float kUprightWidth = 900; ///< minimum width upright
    static constexpr float kLyingWidth = 1300;  ///< minimum width lying

    float minWidth = kUprightWidth; ///< the layout element's minimum width now

    /// The node's layout element: its width is kept at least minWidth.
    void Update(double dt) override;

private:
    float preferredWidth_ = -1; ///< the width the node was given by its screen
    float appliedWidth_ = -1;   ///< the width set last
};

} // namespace table
