#include "screens/WinWindowsScreen.h"

#include "platform/anim/ParticleBurst.h"
#include "platform/scene/Node.h"
#include "screens/PopUpManager.h"

namespace UserWindow {

void WinWindowsScreen::Start() {
    if (popUps && popUps->context.clearSavedGame)
        popUps->context.clearSavedGame();
    for (auto* burst : GetNode().GetComponentsInChildren<platform::ParticleBurst>())
        burst->Play();
    // The routine belongs to this window's node: it ends with the window.
    StartRoutine(CloseLater());
}

platform::Routine WinWindowsScreen::CloseLater() {
    co_await platform::WaitSeconds(CLOSE_TIME);
    if (popUps)
        popUps->CloseWindow(&GetNode());
}

} // namespace UserWindow
