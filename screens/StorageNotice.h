#pragma once
// A short line over the whole screen telling the player that what they earn is
// not being kept (or that what was kept could not be read). It never takes a
// touch and goes by itself after a few seconds; play goes on under it.

#include "platform/scene/Component.h"

#include <string>

namespace platform {
class Scene;
}

namespace screens {

/// The notice's own step: it leaves after its time on screen.
class StorageNotice : public platform::ComponentOf<StorageNotice> {
public:
    /// How long the notice stays, in seconds of play.
    static constexpr double kShownSeconds = 6.0;
    /// The node's name below the scene's root.
    static constexpr const char* kNodeName = "StorageNotice";

    /// Shows text over everything on scene (the last child of the root); returns the notice.
    static StorageNotice& Show(platform::Scene& scene, const std::string& text);

    /// The text shown.
    const std::string& Text() const { return text_; }

    void Update(double dt) override;
    void LateUpdate(double dt) override;

private:
    std::string text_;
    double shown_ = 0;
};

} // namespace screens
