/*
 * Prepares data at once, loads pictures after two seconds and the stage two seconds later; unset
 * callbacks don't shorten the waits.
 */
#include "game/flow/SplashScreen.h"

namespace game::flow {

void SplashScreen::Start() {
    if (prepareData)
        prepareData();
    StartRoutine(Loading());
}

platform::Routine SplashScreen::Loading() {
    co_await platform::WaitSeconds(FIRST_WAIT);
    if (loadPictures)
        loadPictures();
    co_await platform::WaitSeconds(SECOND_WAIT);
    if (loadStage)
        loadStage();
}

} // namespace game::flow
