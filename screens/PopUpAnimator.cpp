#include "screens/PopUpAnimator.h"

#include "platform/scene/Node.h"

namespace screens {

using platform::Vec2;

Vec2 PopUpAnimator::StartPosition(Direction direction) {
    switch (direction) {
    case Direction::FromLeft:
        return {-2000, 0};
    case Direction::FromRight:
        return {2000, 0};
    case Direction::FromDown:
        return {0, -2000};
    case Direction::FromUp:
        return {0, 2000};
    default:
        return {0, 0};
    }
}

PopUpData* PopUpAnimator::Top() {
    return window.empty() ? nullptr : &window.back();
}

void PopUpAnimator::FinishSlide() {
    // A slide that is overtaken ends where it was going: a window coming in is in
    // place, a window going out is gone.
    if (!isAnimating)
        return;
    isAnimating = false;
    animationTime = 1;
    if (PopUpData* top = Top()) {
        if (isForvard) {
            if (platform::Node* n = top->RT())
                n->SetAnchoredPosition({0, 0});
        } else {
            DestroyLastWindow();
        }
    }
}

PopUpData& PopUpAnimator::Show(platform::Node* origin, Direction direction,
                               std::function<void()> func) {
    FinishSlide();
    const Vec2 start = StartPosition(direction);
    window.emplace_back(origin, start, std::move(func));
    windowsCount = static_cast<int>(window.size());
    if (origin) {
        origin->SetAnchoredPosition(start);
        origin->SetSizeDelta({0, 0});
        origin->SetLocalScale({1, 1});
    }
    if (direction != Direction::Central) {
        animationTime = 0;
        isAnimating = true;
        isForvard = true;
    }
    return window.back();
}

void PopUpAnimator::CloseLastWindow() {
    if (windowsCount == 0)
        return;
    // A running slide ends first: a window coming in is in place (and is the one closed
    // now), a window going out is gone (and the one below it is closed now).
    FinishSlide();
    PopUpData* top = Top();
    if (!top)
        return;
    if (top->Position() == Vec2{0, 0}) {
        DestroyLastWindow();
    } else {
        animationTime = 0;
        isAnimating = true;
        isForvard = false;
    }
}

void PopUpAnimator::CloseWindow(const platform::Node* obj) {
    for (std::size_t i = window.size(); i-- > 0;) {
        if (window[i].Identity() != obj)
            continue;
        if (i + 1 == window.size()) {
            if (isAnimating && !isForvard)
                return; // already on its way out
            CloseLastWindow();
        } else {
            DestroyAt(i);
        }
        return;
    }
}

void PopUpAnimator::DestroyLastWindow() {
    if (windowsCount < 1 || window.empty())
        return;
    DestroyAt(window.size() - 1);
}

void PopUpAnimator::DestroyAt(std::size_t index) {
    // Off the stack first: the callback may push the next window.
    PopUpData entry = std::move(window[index]);
    window.erase(window.begin() + static_cast<std::ptrdiff_t>(index));
    windowsCount = static_cast<int>(window.size());
    if (platform::Node* n = entry.Obj())
        n->Destroy();
    if (entry.Callback())
        entry.Callback()();
}

bool PopUpAnimator::IsPresentWindowInPopUp(const std::string& templateName) const {
    return FindWindow(templateName) != nullptr;
}

platform::Node* PopUpAnimator::FindWindow(const std::string& templateName) const {
    for (const PopUpData& d : window)
        if (platform::Node* n = d.Obj(); n && n->Name() == templateName)
            return n;
    return nullptr;
}

void PopUpAnimator::Update(double dt) {
    if (!isAnimating)
        return;
    animationTime += static_cast<float>(dt) * SPEED;
    if (animationTime > 1) {
        animationTime = 1;
        isAnimating = false;
    }
    PopUpData* top = Top();
    if (!top)
        return;
    const Vec2 from = isForvard ? top->Position() : Vec2{0, 0};
    const Vec2 to = isForvard ? Vec2{0, 0} : top->Position();
    if (platform::Node* n = top->RT())
        n->SetAnchoredPosition(from + (to - from) * animationTime);
    if (!isForvard && animationTime >= 1)
        DestroyLastWindow();
}

} // namespace screens
