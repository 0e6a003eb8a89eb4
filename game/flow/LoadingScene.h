#pragma once
// The cover over the table while a saved game is rebuilt: the table's own
// background with a "Loading" strip; it goes when the restore has finished and
// never stays more than five seconds.

#include "platform/scene/Component.h"

#include <functional>
#include <string>

namespace platform {
class Node;
class Text;
} // namespace platform

namespace game::flow {

/// The loading cover's behaviour (a component of the cover node).
class LoadingScene : public platform::ComponentOf<LoadingScene> {
public:
    static constexpr double MAX_TIME = 5.0;  ///< the longest the cover stays, seconds
    static constexpr double DOT_STEP = 0.35; ///< seconds between steps of the loading dots

    float eplapsedTime = 0;                  ///< seconds since the cover appeared
    std::function<bool()> loadSuccess;       ///< the saved-game loader's LoadSuccess flag
    std::function<void()> forceLoadSuccess;  ///< forces that flag to true
    std::function<std::string()> background; ///< the table's background picture (may be empty)

    /// Counts the time, forces the load after MAX_TIME and removes the cover once loaded.
    void Update(double dt) override;
    /// Lays the strip out for the screen, shows the table's background and steps the dots.
    void Refresh();

private:
    friend LoadingScene* BuildLoadingCover(platform::Node& parent);
    platform::Node* strip_ = nullptr;
    platform::Text* label_ = nullptr;
    platform::Text* dots_ = nullptr;
};

/// Builds the cover (named "LoadingCover") over everything under parent; it stops the
/// pointer from reaching the table beneath.
LoadingScene* BuildLoadingCover(platform::Node& parent);

} // namespace game::flow
