/*
 * Runs the platform's leave callback; Android without one doesn't fall back to quit.
 */
#include "game/flow/QuitGame.h"

namespace game::flow {

void QuitGame::Leave() const {
    if (isAndroid) {
        if (moveToBackground)
            moveToBackground();
    } else if (quit) {
        quit();
    }
}

} // namespace game::flow
