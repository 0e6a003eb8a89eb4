#include "table/orientation/ShiftedPanel.h"

#include "platform/scene/Node.h"
#include "platform/world/Scene.h"

namespace table {

using platform::Vec2;

platform::RectI ShiftedPanel::SafeNow(Vec2 screen) const {
    return safeArea ? safeArea()
                    : platform::RectI{0, 0, static_cast<int>(screen.x), static_cast<int>(screen.y)};
}

void ShiftedPanel::Place() {
    platform::Scene* scene = GetScene();
    if (!scene)
        return;
    const Vec2 screen = scene->ScreenSize();
    const platform::RectI safe = SafeNow(screen);
    const bool vertical = screen.y >= screen.x;
    const Vec2 now = GetNode().Rect().anchoredPosition;
    if (!placed_) {
        originPosition = now;
    } else if (vertical != vertical_) {
        // Someone re-laid the panel for the new orientation: that place is the new origin.
        // Untouched, it still carries our old shift: take that off, never stack shifts.
        originPosition = now == applied_ ? now - shift_ : now;
    } else if (now != applied_) {
        originPosition = now;
    }
    vertical_ = vertical;
    shift_ = Shift(screen, safe);
    applied_ = originPosition + shift_;
    GetNode().SetAnchoredPosition(applied_);
    placed_ = true;
}

platform::Routine ShiftedPanel::FirstPlacement() {
    if (waitTime > 0)
        co_await platform::WaitSeconds(waitTime);
    BeforeFirstPlacement();
    Place();
}

void ShiftedPanel::Start() {
    StartRoutine(FirstPlacement());
}

void ShiftedPanel::Update(double) {
    if (placed_ && useUpdate)
        Place();
}

} // namespace table
