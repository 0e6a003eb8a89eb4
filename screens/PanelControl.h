#pragma once
// One tile of an appearance picker: the picture to choose, its tap, and the
// two-part check mark shown on the current choice.

#include "platform/scene/Component.h"
#include "platform/scene/NodeRef.h"

#include <functional>
#include <string>

namespace platform {
class Button;
class Image;
} // namespace platform

namespace screens {

/// A picker's tile (the "PanelContent" template).
class PanelControl : public platform::ComponentOf<PanelControl> {
public:
    platform::NodeRef checkMarkPanelObj;    ///< the frame round a chosen tile
    platform::NodeRef checkMarkObj;         ///< the check badge of a chosen tile
    platform::Image* buttonImage = nullptr; ///< the picture
    float buttonAspectRatio = 1;            ///< the picture's width over its height
    platform::Button* button = nullptr;     ///< the tap on the picture

    /// Shows the picture (as large as the tile allows at its aspect) and taps run action.
    void InitButton(const std::string& sprite, std::function<void()> action);
    /// Shows or hides both parts of the check mark.
    void SetActive(bool isActive);
};

} // namespace screens
