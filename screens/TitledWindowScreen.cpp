#include "screens/TitledWindowScreen.h"

#include "platform/scene/Node.h"
#include "screens/PopUpManager.h"

namespace UserWindow {

void TitledWindowScreen::OnClose() {
    if (auto* pm = screens::PopUpManager::instance)
        pm->CloseWindow(&GetNode(), true);
}

} // namespace UserWindow
