#include "screens/BackScreen.h"

#include "platform/world/Scene.h"
#include "screens/PopUpManager.h"

namespace screens {

BackScreen* BackScreen::instance = nullptr;

BackScreen::BackScreen() {
    instance = this;
}

BackScreen::BackScreen(const BackScreen& other)
    : platform::ComponentOf<BackScreen>(other), windows(other.windows), popUps(other.popUps),
      leave(other.leave), panelFirst(other.panelFirst) {}

BackScreen::~BackScreen() {
    if (instance == this)
        instance = nullptr;
}

void BackScreen::OnBackPressed() {
    // One press does one thing: close the message box, the top window, or leave from the
    // bare table.
    if (panelFirst && panelFirst())
        return;
    if (popUps && popUps->HasOpenWindow()) {
        popUps->CancelTopWindow();
        RemoveWindow();
        return;
    }
    if (leave)
        leave();
}

void BackScreen::Update(double) {
    if (platform::Scene* scene = GetScene(); scene && scene->WasKeyPressed(platform::Key::Back))
        OnBackPressed();
}

} // namespace screens
