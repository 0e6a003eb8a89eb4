/*
 * Builds a tappable tab for the HUD's button panel and places it again each frame.
 * BuildBottomPanelHandle nests the drawn tab and arrow in a clear touch box and wires the press to
 * Toggle, which hands it to the stage. LateUpdate looks up the visible panel, derives the handle's
 * place from it and matches sizes and arrow to the HUD's state. The builder leaves stage and
 * pixelsPerDp unset; without a stage a tap does nothing.
 */
#include "table/orientation/BottomPanelHandle.h"

#include "game/hud/HUDController.h"
#include "game/hud/HideBottomPanelAnim.h"
#include "platform/device/IDevice.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/world/Scene.h"
#include "table/orientation/SmartOrientationStage.h"

#include <algorithm>

namespace table {

platform::Vec2 BottomPanelHandle::TabSize(platform::Vec2 screen) {
    // The shorter side sets the size, so turning the device keeps it: 1080 gives a tab of about
    // 173 x 54.
    const float unit = std::min(screen.x, screen.y);
    return {unit * 0.16f, unit * 0.05f};
}

platform::Vec2 BottomPanelHandle::TouchSize(platform::Vec2 screen, float pixelsPerDp) {
    const platform::Vec2 drawn = TabSize(screen);
    const float finger = platform::kMinTouchDp * pixelsPerDp;
    // Each side grows on its own: with a finger of 100 pixels, a 173 x 54 tab gets a 173 x 100
    // box.
    return {std::max(drawn.x, finger), std::max(drawn.y, finger)};
}

void BottomPanelHandle::Toggle() {
    if (stage)
        stage->ToggleBottomPanel();
}

void BottomPanelHandle::LateUpdate(double) {
    platform::Scene* scene = GetScene();
    platform::Node& node = GetNode();
    platform::Node* parent = node.Parent();
    game::hud::HUDController* hud = game::hud::HUDController::_instance;
    if (!scene || !parent)
        return;
    // The HUD's panel of the orientation in force: the one that is shown.
    platform::Node* panel = nullptr;
    const game::hud::HideBottomPanelAnim* slide = nullptr;
    // Either entry may be null or have lost its panel. If both are active, the landscape one wins,
    // as it is looked at last.
    if (hud)
        for (const game::hud::HideBottomPanelAnim* a :
             {hud->bottomPanel, hud->bottomPanelLandscape})
            if (platform::Node* p = a ? a->targetPanel.Get() : nullptr;
                p && p->ActiveInHierarchy()) {
                panel = p;
                slide = a;
            }
    if (!panel) {
        if (node.ActiveSelf())
            node.SetActive(false);
        return;
    }
    const platform::Vec2 screen = scene->ScreenSize();
    const platform::Vec2 size = TouchSize(screen, pixelsPerDp ? pixelsPerDp() : 1.0f);
    const platform::Vec2 drawn = TabSize(screen);
    // Ride on the panel's top edge; once it slides below its own open foot, stay there.
    const platform::LocalRect r = panel->GetLocalRect();
    const float top = panel->TransformPoint({0, r.Max().y}).y;
    // How far the panel stands below its open place, scaled because anchoredPosition is in the
    // parent's units. Adding it to top cancels the slide, so foot stays put. With scales of 1 and
    // a panel 200 high whose open foot is at 0, a slide of 150 leaves top at 50 and the handle
    // rides there; a slide of 260 puts top at -60, and the handle rests at 0.
    const float openLift = (slide->openedAnchor.y - panel->Rect().anchoredPosition.y) *
                           panel->Parent()->WorldScale().y;
    const float foot = top + openLift - r.size.y * panel->WorldScale().y;
    const float rest = std::max(top, foot);
    const float centreX = panel->TransformPoint({r.min.x + r.size.x / 2, 0}).x;
    // The pivot is the box's centre, so half its height is added to bring its foot to rest.
    const platform::Vec2 local = parent->InverseTransformPoint({centreX, rest + size.y / 2});
    node.SetActive(true);
    node.SetAnchors({0, 0}, {0, 0});
    node.SetPivot({0.5f, 0.5f});
    if (node.Rect().sizeDelta != size)
        node.SetSizeDelta(size);
    // The anchors sit at the parent's lower left corner, so positions count from there and not
    // from the parent's origin.
    const platform::Vec2 at = local - parent->GetLocalRect().min;
    if (node.Rect().anchoredPosition != at)
        node.SetAnchoredPosition(at);
    if (platform::Node* t = tab.Get(); t && t->Rect().sizeDelta != drawn)
        t->SetSizeDelta(drawn);
    if (platform::Node* a = arrow.Get()) {
        const platform::Vec2 iconSize{drawn.y * 0.8f, drawn.y * 0.8f};
        if (a->Rect().sizeDelta != iconSize)
            a->SetSizeDelta(iconSize);
        const char* picture = hud->isBottomPanelShown ? kArrowDown : kArrowUp;
        if (auto* image = a->GetComponent<platform::Image>(); image && image->Sprite() != picture)
            image->SetSprite(picture);
    }
}

BottomPanelHandle* BuildBottomPanelHandle(platform::Node& table) {
    platform::Node* node = table.CreateChild("BottomPanelHandle");
    // The node is the touch box (clear); the slim tab is drawn at its foot.
    node->AddComponent<platform::Image>()->SetColor({0, 0, 0, 0});
    auto* handle = node->AddComponent<BottomPanelHandle>();
    platform::Node* tabNode = node->CreateChild("Tab");
    tabNode->SetAnchors({0.5f, 0}, {0.5f, 0});
    tabNode->SetPivot({0.5f, 0});
    auto* tab = tabNode->AddComponent<platform::Image>("images/ui/status_strip");
    tab->SetSlice({36, 36, 36, 36});
    tab->SetSliceScale(0.5f);
    // Tab and arrow let hits through, so the touch reaches the box that carries the button.
    tab->SetHitTestable(false);
    handle->tab = tabNode->Ref();
    platform::Node* arrow = tabNode->CreateChild("Arrow");
    arrow->AddComponent<platform::Image>(BottomPanelHandle::kArrowDown)->SetHitTestable(false);
    handle->arrow = arrow->Ref();
    auto* button = node->AddComponent<platform::Button>();
    button->SetTarget(tab); // the tab shows the press; the clear box stays clear
    // The listener holds a bare pointer, which relies on button and handle sharing one node.
    button->AddListener([handle] { handle->Toggle(); });
    return handle;
}

} // namespace table
