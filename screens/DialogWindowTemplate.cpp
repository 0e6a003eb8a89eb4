// The message box's layout: a dim cover, a panel with the message and a row of
// three button slots.

#include "screens/OptionWindowTemplates.h"

#include "platform/scene/Node.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/DialogButton.h"
#include "screens/DialogWindowsBase.h"
#include "screens/WindowStyle.h"

namespace screens {

using platform::Node;
using namespace style;

// Builds the box hidden, with its button slots hidden too; DialogWindowsBase::show later fills and
// reveals them. The caller owns the returned tree.
std::unique_ptr<Node> DialogWindow() {
    auto box = std::make_unique<Node>("DialogWindow");
    box->SetAnchors({0, 0}, {1, 1});
    box->SetSizeDelta({0, 0});
    Node* back = Stretch(*box, "Backdrop");
    back->SetSizeDelta({4000, 4000});
    back->AddComponent<platform::Image>()->SetColor(kBackdrop); // takes the touches under it
    Node* panel = Place(*box, "Panel", {0.5f, 0.5f}, {0, 0}, {kPanelWidth, 600});
    Panel(*panel);
    panel->GetComponent<platform::Image>()->SetHitTestable(true);
    Node* text = Place(*panel, "Message", {0.5f, 0.5f}, {0, 80}, {840, 320});
    auto* message = Label(*text, "", kBodySize, kBody);
    message->SetWrap(true);
    // The row is centred and 60 narrower than the panel, which leaves 30 free on either side.
    Node* row = Place(*panel, "Buttons", {0.5f, 0}, {0, 110}, {kPanelWidth - 60, kButton.y});
    auto* group = row->AddComponent<platform::HorizontalLayoutGroup>();
    group->spacing = 24;
    group->childAlignment = {0.5f, 0.5f};
    // The skin follows the slot's position, not the button's meaning: "Button0" gets skin 1,
    // "Button1" and "Button2" get skin 2. Captions stay empty until show writes the titles.
    for (int i = 0; i < 3; ++i) {
        Node* b = SkinnedButton(*row, "Button" + std::to_string(i), i == 0 ? 1 : 2, "");
        auto* button = b->AddComponent<HUD::DialogButton>();
        // The "Caption" child must exist, as it is dereferenced at once; show recolours the text
        // kept here.
        button->title = b->FindChild("Caption")->GetComponent<platform::Text>();
        b->SetActive(false);
    }
    auto* base = box->AddComponent<HUD::DialogWindowsBase>();
    // show writes its message through this pointer and skips the text when it is null.
    base->message = message;
    box->SetActive(false);
    return box;
}

} // namespace screens
