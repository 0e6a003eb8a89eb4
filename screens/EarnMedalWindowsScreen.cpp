/*
 * Fills a medal announcement in two steps: Init copies the buttons and writes the text and
 * picture, then Build makes the buttons from that copy, so Init has to run first. A missing
 * "Medal" or "Buttons" node is skipped.
 */
#include "screens/EarnMedalWindowsScreen.h"

#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "screens/ResultButtonIniter.h"
#include "screens/ResultTextLineIniter.h"

namespace UserWindow {

void EarnMedalWindowsScreen::Init(const std::string& medalSprite, const std::string& infoText,
                                  const std::vector<ResultButtonData>& buttons) {
    buttons_ = buttons;
    SetTextOf(GetNode(), "Info", infoText);
    if (platform::Node* m = GetNode().FindDescendant("Medal"))
        if (auto* img = m->GetComponent<platform::Image>())
            img->SetSprite(medalSprite);
}

void EarnMedalWindowsScreen::Build() {
    if (platform::Node* row = GetNode().FindDescendant("Buttons"))
        BuildButtons(*row, buttons_);
}

} // namespace UserWindow
