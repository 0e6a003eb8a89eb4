/*
 * Slides a panel between two anchored positions and swaps its two button groups. ShowPanel records
 * the wanted end and starts the slide; Update then moves the panel frame by frame until it gets
 * there.
 */
#include "game/hud/HideBottomPanelAnim.h"

#include "platform/scene/Node.h"
#include "platform/world/Scene.h"

namespace game::hud {

void HideBottomPanelAnim::ShowPanel(bool open) {
    if (open && updateViewSettings)
        updateViewSettings(); // lays the table out again too
    else if (!open && roomChanged)
        roomChanged();
    if (visibleBanner)
        visibleBanner(open);
    is_open = open;
    if (platform::Node* p = targetPanel.Get(); p && p->ActiveInHierarchy())
        anim = true;
}

void HideBottomPanelAnim::ShowSolutionControlls(bool active) {
    if (platform::Node* m = mainButtonsContainer.Get())
        m->SetActive(!active);
    if (platform::Node* s = solutionButtonsContainer.Get())
        s->SetActive(active);
}

void HideBottomPanelAnim::Start() {
    if (platform::Node* p = targetPanel.Get())
        p->SetAnchoredPosition(is_open ? openedAnchor : closedAnchor);
}

void HideBottomPanelAnim::Update(double dt) {
    platform::Node* p = targetPanel.Get();
    platform::Scene* scene = GetScene();
    if (!anim || !p || !scene)
        return;
    // The speed is two screen heights a second: at 1920 high, a frame of 1/60 s moves 64.
    const float step = static_cast<float>(dt) * 2.0f * scene->ScreenSize().y;
    platform::Vec2 pos = p->Rect().anchoredPosition;
    pos.y += is_open ? step : -step;
    // Arrival is judged by y alone, so closedAnchor must have the smaller y. Snapping to the
    // anchor removes any overshoot.
    if (!is_open && pos.y <= closedAnchor.y) {
        pos = closedAnchor;
        anim = false;
    } else if (is_open && pos.y >= openedAnchor.y) {
        pos = openedAnchor;
        anim = false;
    }
    p->SetAnchoredPosition(pos);
}

} // namespace game::hud
