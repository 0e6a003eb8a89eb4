/*
 * Fills a fixed set of prepared entry nodes with the choices it is given and switches on just
 * those it needs. The entries are looked up by name at each call, and whether the panel is open is
 * read back from the nodes' active flags, so no separate state can fall out of step.
 */
#include "screens/PopUpWindow.h"

#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/WindowStyle.h"

#include <stdexcept>

namespace HUD {

std::vector<platform::Node*> PopUpWindow::Entries() const {
    std::vector<platform::Node*> out;
    for (int i = 0;; ++i) {
        // The numbering must run without gaps from 0: the first missing name ends the search.
        platform::Node* n = GetNode().FindDescendant("Entry" + std::to_string(i));
        if (!n)
            return out;
        out.push_back(n);
    }
}

void PopUpWindow::show(const std::vector<ButtonModel>& buttons) {
    // Entries left on by an earlier, longer list go dark first; if the size check below throws,
    // the panel stays hidden.
    hide();
    std::vector<platform::Node*> entries = Entries();
    if (buttons.size() > entries.size())
        throw std::out_of_range("the choice panel holds " + std::to_string(entries.size()) +
                                " entries");
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        platform::Node* e = entries[i];
        auto* button = e->GetComponent<platform::Button>();
        auto* caption = e->FindDescendant("Caption")->GetComponent<platform::Text>();
        caption->SetText(buttons[i].getTitle());
        // Entries are reused, so without this a click would also run the actions of earlier
        // choices.
        button->RemoveAllListeners();
        if (const auto& action = buttons[i].getAction()) {
            button->AddListener(action);
            caption->SetColor(screens::style::kTitle);
        } else {
            button->AddListener([this] { hide(); });
            caption->SetColor(screens::style::kGrey);
        }
        e->SetActive(true);
    }
    GetNode().SetActive(true);
}

void PopUpWindow::hide() {
    GetNode().SetActive(false);
    for (platform::Node* e : Entries())
        e->SetActive(false);
}

bool PopUpWindow::isOpened() const {
    std::vector<platform::Node*> entries = Entries();
    // After show() with an empty list the panel node is active but entry 0 is not, so this answers
    // false.
    return !entries.empty() && entries[0]->ActiveSelf() && GetNode().ActiveSelf();
}

void PopUpWindow::ChangeOffsetY(bool isPortrait) {
    platform::Vec2 size = GetNode().Rect().sizeDelta;
    size.y = isPortrait ? portraitYoffset : lanscapeYoffset;
    GetNode().SetSizeDelta(size);
}

} // namespace HUD
