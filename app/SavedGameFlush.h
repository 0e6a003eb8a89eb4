#pragma once
// Writes the game in progress and the settings at once when the app is hidden or
// sent to the background: the game clock stops there, so no wait would run, and
// the system may end the app without a word.

#include "platform/scene/Component.h"

#include <functional>

namespace app {

/// Runs flush whenever the app is hidden.
class SavedGameFlush : public platform::ComponentOf<SavedGameFlush> {
public:
    std::function<void()> flush; ///< writes whatever waits (may be empty)

    void OnApplicationPause(bool paused) override {
        if (paused && flush)
            flush();
    }
};

} // namespace app
