#pragma once
// The play background: the portrait picture of the chosen background upright,
// the landscape one lying, shown again whenever the orientation changes.

#include "platform/scene/Component.h"

namespace platform {
class Image;
}

namespace table {

/// Shows the chosen play background for the orientation on its node's image.
class BackGround : public platform::ComponentOf<BackGround> {
public:
    bool useUpdate = false; ///< show the picture again every frame
    bool isVertical = true; ///< the orientation the picture was shown for

    /// Shows the picture for the current orientation and remembers it.
    void Show();

    void Start() override;
    void Update(double dt) override;

private:
    static bool Upright();
};

} // namespace table
