/*
 * Switches the two layouts in opposition, driven by the follower base at start and on each event.
 */
#include "table/orientation/SmartOrientationMainMenu.h"

#include "platform/scene/Node.h"

namespace table {

void SmartOrientationMainMenu::OnVerticalChanged(bool vert) {
    if (platform::Node* p = portraitLayout.Get())
        p->SetActive(vert);
    if (platform::Node* l = landscapeLayout.Get())
        l->SetActive(!vert);
}

} // namespace table
