#pragma once
// A help page: its only behaviour is its back button, which returns to the
// manual under it.

#include "platform/scene/Component.h"

namespace screens {

struct WindowServices;

/// The behaviour of a help page.
class BackToHelpScreen : public platform::ComponentOf<BackToHelpScreen> {
public:
    WindowServices* services = nullptr; ///< the game (set by the template)

    void Start() override;
    void OnBack();
};

} // namespace screens
