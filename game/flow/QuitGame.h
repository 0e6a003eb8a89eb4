#pragma once
// Leaving the game from the bare table: Android sends the application to the
// background, every other platform quits.

#include <functional>

namespace game::flow {

/// What the back key does when no window is open.
class QuitGame {
public:
    bool isAndroid = false;                 ///< the game runs on Android
    std::function<void()> moveToBackground; ///< sends the application to the background
    std::function<void()> quit;             ///< ends the application (exit code 0)

    /// Leaves the game the platform's way.
    void Leave() const;
};

} // namespace game::flow
