#pragma once
// The first screen: it prepares the stored data, waits, makes sure the card
// pictures are loaded, waits again and then loads the table screen.

#include "platform/scene/Component.h"

#include <functional>

namespace game::flow {

/// The splash screen's behaviour (a component of the splash node).
class SplashScreen : public platform::ComponentOf<SplashScreen> {
public:
    static constexpr double FIRST_WAIT = 2.0;  ///< seconds before the pictures are loaded
    static constexpr double SECOND_WAIT = 2.0; ///< seconds before the table screen is loaded

    std::function<void()> prepareData;  ///< the stored data's start-up (settings, name, calendar)
    std::function<void()> loadPictures; ///< makes sure the card picture settings are loaded
    std::function<void()> loadStage;    ///< replaces the splash with the table screen "Stage"

    void Start() override;

private:
    platform::Routine Loading();
};

} // namespace game::flow
