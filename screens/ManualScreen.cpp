/*
 * Turns the presses in the manual and its help pages into calls on the window manager: a topic
 * opens its page, back closes the window. Start does without services, but the button handlers
 * need services and its popups to be set.
 */
#include "screens/ManualScreen.h"

#include "screens/BackToHelpScreen.h"
#include "screens/PopUpManager.h"
#include "screens/RateUsController.h"
#include "screens/WindowServices.h"

namespace screens {

void ManualScreen::Start() {
    if (services)
        services->Play(game::GameSound::Shift);
}

void ManualScreen::OnRule() {
    services->popups->ShowRule();
}
void ManualScreen::OnControl() {
    services->popups->ShowControl();
}
void ManualScreen::OnScoring() {
    services->popups->ShowScoring();
}
void ManualScreen::OnDaily() {
    services->popups->ShowDaily();
}
void ManualScreen::OnTip() {
    services->popups->ShowTips();
}

void ManualScreen::OnReviewApp() {
    // Without a review controller the press does nothing.
    if (services->rateUs)
        services->rateUs->PopUpReviewApp(false);
}

void ManualScreen::OnBack() {
    services->popups->Close();
}

void BackToHelpScreen::Start() {
    if (services)
        services->Play(game::GameSound::Shift);
}

void BackToHelpScreen::OnBack() {
    services->popups->Close();
}

} // namespace screens
