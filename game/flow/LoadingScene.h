#pragma once
// The cover over the table while a saved game is rebuilt: it goes when the
// restore has finished and never stays more than five seconds.

#include "platform/scene/Component.h"

#include <functional>

namespace game::flow {

/// The loading cover's behaviour (a component of the cover node).
class LoadingScene : public platform::ComponentOf<LoadingScene> {
public:
    static constexpr double MAX_TIME = 5.0; ///< the longest the cover stays, seconds

    float eplapsedTime = 0;                 ///< seconds since the cover appeared
    std::function<bool()> loadSuccess;      ///< the saved-game loader's LoadSuccess flag
    std::function<void()> forceLoadSuccess; ///< forces that flag to true

    void Update(double dt) override;
};

} // namespace game::flow
