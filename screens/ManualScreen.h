#pragma once
// The manual window: one button per help page, the review button and back.

#include "platform/scene/Component.h"

namespace screens {

struct WindowServices;

/// The behaviour of the manual window.
class ManualScreen : public platform::ComponentOf<ManualScreen> {
public:
    WindowServices* services = nullptr; ///< the game (set by the template)

    void Start() override;
    void OnRule();
    void OnControl();
    void OnScoring();
    void OnDaily();
    void OnTip();
    /// Shows the review prompt in its two-button form.
    void OnReviewApp();
    void OnBack();
};

} // namespace screens
