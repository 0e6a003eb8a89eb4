#pragma once
// Writes the game in progress, the settings and the statistics at once when the
// app is hidden, sent to the background or asked to end: the game clock stops
// there, so no wait would run, and the system may end the app without a word.

#include "platform/scene/Component.h"

#include <functional>

namespace app {

/// Runs flush whenever the app is hidden or asked to end.
class SavedGameFlush : public platform::ComponentOf<SavedGameFlush> {
public:
    std::function<void()> flush; ///< writes whatever waits (may be empty)

    void OnApplicationPause(bool paused) override {
        if (paused && flush)
            flush();
    }
    void OnApplicationQuit() override {
        if (flush)
            flush();
    }
};

} // namespace app
