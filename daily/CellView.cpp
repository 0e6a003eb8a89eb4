/*
 * Keeps one calendar cell's visual state and moves its two animations on with each frame. The
 * setters switch the parts on or off and set the animation flags; Update then advances the timers
 * and hands the result to the two Apply methods, which write it to the nodes. Every part is
 * reached through a reference looked up at each use, so a missing one is skipped.
 */
#include "daily/CellView.h"

#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <cmath>
#include <numbers>

namespace Calendar {

namespace {

void Show(const platform::NodeRef& ref, bool visible) {
    if (platform::Node* n = ref.Get())
        n->SetActive(visible);
}

} // namespace

// The flags and timers are reset before the Apply calls, which read them: the angle is then 0 and
// the opacity 1, so a reused cell keeps no half-turned medal or faded halo.
void CellView::HideComponents() {
    isAnimateHalo = false;
    isAnimateMedal = false;
    rotateTime = 0;
    alphaHalo = 1;
    forwardHalo = false;
    ApplyMedalAngle();
    ApplyHaloAlpha();
    Show(goldMedalObj, false);
    Show(haloObj, false);
    Show(doubleObj, false);
    SetActiveCell(false);
    dateNumb = -1;
    if (platform::Node* n = dateText.Get())
        if (auto* t = n->GetComponent<platform::Text>())
            t->SetText("");
}

void CellView::SetDate(int day) {
    dateNumb = day;
    if (platform::Node* n = dateText.Get())
        if (auto* t = n->GetComponent<platform::Text>())
            t->SetText(std::to_string(day));
}

void CellView::SetActiveCell(bool isActive) {
    isActiveCell = isActive;
    if (platform::Node* n = dateText.Get())
        if (auto* t = n->GetComponent<platform::Text>())
            t->SetColor(isActive ? colorDayShow : colorDayHide);
}

void CellView::ShowGoldMedal() {
    Show(goldMedalObj, true);
}

void CellView::AnimateGoldMedal() {
    ShowGoldMedal();
    isAnimateMedal = true;
    rotateTime = 0;
}

void CellView::ShowHalo(bool visible) {
    Show(haloObj, visible);
    if (platform::Node* halo = haloObj.Get())
        if (platform::Node* circle = halo->FindChild("circle_select"))
            circle->SetActive(visible);
    isAnimateHalo = visible;
    if (!visible) {
        alphaHalo = 1;
        ApplyHaloAlpha();
    }
}

void CellView::ShowDouble() {
    Show(doubleObj, true);
}

// A sine swing between -80 and 80 degrees, starting from 0. After about 0.39 s the sine's argument
// is 1.57, so the angle is near 80 and the medal's width about 0.17. Staying below 90 keeps the
// cosine positive, so the picture is never mirrored.
float CellView::MedalAngle() const {
    if (!isAnimateMedal)
        return 0;
    return std::sin(rotateTime * ROTATE_SPEED) * ROTATE_KOEF;
}

void CellView::ApplyMedalAngle() const {
    // The medal turns about its upright axis: seen from the front it narrows and widens.
    if (platform::Node* medal = goldMedalObj.Get()) {
        const float radians = MedalAngle() * std::numbers::pi_v<float> / 180.0f;
        medal->SetLocalScale({std::cos(radians), 1});
    }
}

void CellView::ApplyHaloAlpha() const {
    if (platform::Node* halo = haloObj.Get())
        if (auto* image = halo->GetComponent<platform::Image>())
            image->SetColor({255, 255, 255, static_cast<std::uint8_t>(alphaHalo * 255.0f)});
}

void CellView::Update(double dt) {
    const auto step = static_cast<float>(dt);
    if (isAnimateMedal) {
        rotateTime += step;
        if (rotateTime > STOP_ROTATE_TIME) {
            isAnimateMedal = false;
            rotateTime = 0;
        }
        // Also runs on the frame that ends the swing, when the angle is 0 again, so the medal
        // stops at full width.
        ApplyMedalAngle();
    }
    if (isAnimateHalo) {
        alphaHalo += (forwardHalo ? step : -step) * HALO_SPEED;
        // Clamping turns the pulse round at each end and keeps the opacity within 0 to 1, as the
        // conversion to a byte needs.
        if (alphaHalo > 1) {
            alphaHalo = 1;
            forwardHalo = false;
        } else if (alphaHalo < 0) {
            alphaHalo = 0;
            forwardHalo = true;
        }
        ApplyHaloAlpha();
    }
}

} // namespace Calendar
