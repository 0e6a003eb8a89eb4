/*
 * Hands a titled window's close request to its manager, when one is set.
 */
#include "screens/TitledWindowScreen.h"

#include "platform/scene/Node.h"
#include "screens/PopUpManager.h"

namespace UserWindow {

void TitledWindowScreen::OnClose() {
    if (popUps)
        popUps->CloseWindow(&GetNode(), true);
}

} // namespace UserWindow
