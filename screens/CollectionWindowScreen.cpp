/*
 * Keeps the content given to Init and writes it into the window's nodes in Build, so Init has to
 * run first: without it the tile list is empty and Build throws.
 */
#include "screens/CollectionWindowScreen.h"

#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "screens/ResultButtonIniter.h"
#include "screens/ResultTextLineIniter.h"

#include <stdexcept>

namespace UserWindow {

void CollectionWindowScreen::Init(const std::string& head,
                                  const std::vector<CollectionData>& collectionData,
                                  const std::vector<ResultButtonData>& buttons) {
    head_ = head;
    data_ = collectionData;
    buttons_ = buttons;
}

void CollectionWindowScreen::Build() {
    // Checked before any node is touched, so a wrong count leaves the window unchanged.
    if (data_.size() != 6)
        throw std::out_of_range("range error.");
    SetTextOf(GetNode(), "Head", head_);
    for (std::size_t i = 0; i < 6; ++i) {
        // Tile 2 fills "Medal2" and "Month2"; a missing medal node or image is skipped.
        if (platform::Node* m = GetNode().FindDescendant("Medal" + std::to_string(i)))
            if (auto* img = m->GetComponent<platform::Image>())
                img->SetSprite(data_[i].MedalImage());
        SetTextOf(GetNode(), "Month" + std::to_string(i), data_[i].MonthText());
    }
    if (platform::Node* row = GetNode().FindDescendant("Buttons"))
        BuildButtons(*row, buttons_);
}

} // namespace UserWindow
