/*
 * Swings the node sideways on a sine of the scene clock around the position stored by Shake, while
 * Update counts the time down to the end. The view's stack effect goes on with the shake and off
 * when it ends or is stopped.
 */
#include "table/CardShakerAnim.h"

#include "platform/scene/CloneMap.h"
#include "platform/scene/Node.h"
#include "platform/world/Scene.h"
#include "table/CardItem.h"
#include "table/SolitaireStageViewHelperClass.h"

#include <cmath>

namespace table {

void CardShakerAnim::OnCloned(const platform::CloneMap& map) {
    card = map.Map(card);
    shake = false;
    timer = 0;
}

void CardShakerAnim::Shake() {
    if (!card)
        card = GetNode().GetComponent<CardItem>();
    // A repeated call returns to the stored position; saving the swung one would shift the card's
    // resting place. The timer runs on.
    if (shake)
        GetNode().SetLocalPosition(originOffset);
    else
        originOffset = GetNode().LocalPosition();
    shake = true;
    if (view && card)
        view->selectedEffectStack(card, true);
}

void CardShakerAnim::Stop() {
    if (!shake)
        return;
    shake = false;
    timer = 0;
    if (view && card)
        view->selectedEffectStack(card, false);
}

void CardShakerAnim::Update(double dt) {
    if (!shake)
        return;
    const double now = GetScene() ? GetScene()->Time().Now() : 0.0;
    GetNode().SetLocalPosition(
        {originOffset.x + std::sin(static_cast<float>(now) * speed) * amount, originOffset.y});
    timer += static_cast<float>(dt);
    if (timer > time) {
        shake = false;
        timer = 0;
        GetNode().SetLocalPosition(originOffset);
        if (view && card)
            view->selectedEffectStack(card, false);
    }
}

} // namespace table
