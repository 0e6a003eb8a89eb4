/*
 * Fills a grid with one tile per picture and turns a tap on a tile into a written setting, for
 * card backs, card faces and table backgrounds. Start spawns the tiles and marks the current one;
 * a tap then runs GeneralClick, which moves the mark, writes the setting and calls Applied for
 * further effects. A picture's place in SpriteList, its tile's place in panelControl and the
 * number behind Setting are one and the same index, so the three must stay in step.
 */
#include "screens/PickerScreen.h"

#include "platform/PrefsStore.h"
#include "platform/scene/Node.h"
#include "platform/world/Scene.h"
#include "platform/scene/ScreenTemplates.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "screens/CardBackScreen.h"
#include "screens/CardFaceScreen.h"
#include "screens/PanelControl.h"
#include "screens/PlayBackgroundScreen.h"
#include "screens/PopUpManager.h"
#include "screens/WindowServices.h"
#include "storage/GameSettings.h"
#include "storage/PrefKeys.h"
#include "table/ImageSettings.h"

#include <algorithm>

namespace screens {

// ---- the tile -------------------------------------------------------------------------------

void PanelControl::InitButton(const std::string& sprite, std::function<void()> action) {
    if (buttonImage) {
        buttonImage->SetSprite(sprite);
        platform::Node& picture = buttonImage->GetNode();
        const platform::Vec2 cell = GetNode().Rect().sizeDelta;
        const platform::Vec2 room{cell.x - 24, cell.y - 24};
        const float ratio = buttonAspectRatio > 0 ? buttonAspectRatio : 1;
        // Fits the picture into the room without distortion: a room wider than the ratio is
        // limited by its height, otherwise by its width. A 250 x 520 cell leaves 226 x 496, about
        // 0.456, which is below the background ratio of about 0.462, so the picture becomes 226
        // wide and about 490 high.
        picture.SetSizeDelta(room.x / room.y > ratio ? platform::Vec2{room.y * ratio, room.y}
                                                     : platform::Vec2{room.x, room.x / ratio});
    }
    if (button)
        button->AddListener(std::move(action));
}

void PanelControl::SetActive(bool isActive) {
    for (const platform::NodeRef* part : {&checkMarkPanelObj, &checkMarkObj})
        if (platform::Node* n = part->Get())
            n->SetActive(isActive);
}

// ---- the picker ----------------------------------------------------------------------------

void PickerScreen::Start() {
    if (!services)
        return;
    services->Play(game::GameSound::Shift);
    SpawnPanels(SpriteList());
    // Comes after the tiles exist, because Mark looks them up in panelControl.
    Mark(Setting(), true);
}

void PickerScreen::SpawnPanels(const std::vector<std::string>& spriteList) {
    platform::Node* grid = parentConteinerRT.Get();
    platform::Scene* scene = GetScene();
    if (!grid || !scene)
        return;
    for (std::size_t i = 0; i < spriteList.size(); ++i) {
        platform::Node* tile = scene->Templates().Instantiate("PanelContent", *grid);
        // Named after its picture ("images/cards/back_1" gives "cards_back_1"): node paths
        // keep their slashes for the hierarchy.
        std::string name =
            spriteList[i].rfind("images/", 0) == 0 ? spriteList[i].substr(7) : spriteList[i];
        std::replace(name.begin(), name.end(), '/', '_');
        tile->SetName(name);
        tile->SetLocalScale({1, 1});
        if (auto* cells = grid->GetComponent<platform::GridLayoutGroup>())
            tile->SetSizeDelta(cells->cellSize); // the picture is fitted to its cell
        auto* control = tile->GetComponent<PanelControl>();
        // A tile without a PanelControl is stored as null too; leaving it out would shift the
        // index of the tiles after it.
        panelControl.push_back(control);
        if (!control)
            continue;
        control->buttonAspectRatio = AspectRatio();
        const int index = static_cast<int>(i);
        // The listener looks the picker up through this reference on each tap, so it does nothing
        // once the reference yields null.
        platform::ComponentRef<PickerScreen> self(this, GetNode().Ref());
        control->InitButton(spriteList[i], [self, index] {
            if (PickerScreen* me = self.Get())
                me->GeneralClick(index);
        });
        control->SetActive(false);
    }
}

// Ignores an index without a tile, so a stored choice of 5 in a list of four pictures leaves the
// grid unmarked.
void PickerScreen::Mark(int index, bool shown) {
    if (index >= 0 && index < static_cast<int>(panelControl.size()))
        if (PanelControl* tile = panelControl[static_cast<std::size_t>(index)])
            tile->SetActive(shown);
}

void PickerScreen::GeneralClick(int spriteIndex) {
    services->Play(game::GameSound::Up);
    // Setting still holds the old index here, so the old mark has to go before the new index is
    // written. A tap on the current tile clears its mark and sets it again.
    Mark(Setting(), false);
    Mark(spriteIndex, true);
    Setting() = spriteIndex;
    Applied(spriteIndex);
}

void PickerScreen::OnBack() {
    // The pickers are opened with a back-key entry, so true gives that entry back.
    services->popups->CloseWindow(&GetNode(), true);
}

// ---- the three pickers ----------------------------------------------------------------------

namespace {
const std::vector<std::string>& Pictures(std::vector<std::string> table::ImageSettings::*list) {
    // A function-level static, because the caller receives a reference that must outlive this
    // call.
    static const std::vector<std::string> none;
    return table::ImageSettings::HasInstance() ? table::ImageSettings::Instance().*list : none;
}
} // namespace

const std::vector<std::string>& CardBackScreen::SpriteList() const {
    return Pictures(&table::ImageSettings::cardbackHiResolurion);
}
int& CardBackScreen::Setting() const {
    return services->settings->visualCardBacksSet;
}

const std::vector<std::string>& CardFaceScreen::SpriteList() const {
    return Pictures(&table::ImageSettings::cardFacesIcon);
}
int& CardFaceScreen::Setting() const {
    return services->settings->visualCardFacesSet;
}
void CardFaceScreen::Applied(int index) {
    if (services->changeCardFace)
        services->changeCardFace();
    // The settings record leaves the face style out: it is kept on its own.
    if (platform::IPrefsStore* prefs = services->prefs) {
        prefs->SetInt(storage::PrefKeys::CardFaceStyle, index);
        prefs->Save();
    }
}

const std::vector<std::string>& PlayBackgroundScreen::SpriteList() const {
    // The upright table's pictures: the same choices as the lying ones, in the same order.
    return Pictures(&table::ImageSettings::backgroundPortrait);
}
int& PlayBackgroundScreen::Setting() const {
    return services->settings->visualPlayBackgroundSet;
}

} // namespace screens
