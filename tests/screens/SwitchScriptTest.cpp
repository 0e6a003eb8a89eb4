// The settings' on/off switch: shown at once by Init, slid by SwitchTo at five
// lengths a second, its track picture changed at the end of a slide, or at once
// when a slide is turned back half-way.

#include "screens/SwitchScript.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"

#include <gtest/gtest.h>

namespace {

class SwitchScriptTest : public ::testing::Test {
protected:
    SwitchScriptTest() : track("Switch") {
        back = track.AddComponent<platform::Image>("off");
        knob = track.CreateChild("Knob");
        sw = track.AddComponent<screens::SwitchScript>();
        sw->buttonBackImage = back;
        sw->switcherRT = knob->Ref();
        sw->backOnSprite = "on";
        sw->backOffSprite = "off";
        sw->switchOnPosition = 40;
    }
    float KnobX() const { return knob->Rect().anchoredPosition.x; }

    platform::Node track;
    platform::Image* back = nullptr;
    platform::Node* knob = nullptr;
    screens::SwitchScript* sw = nullptr;
};

} // namespace

TEST_F(SwitchScriptTest, InitShowsAStateAtOnce) {
    for (bool state : {true, false, true}) {
        sw->Init(state);
        EXPECT_EQ(sw->isSwitchOn, state);
        EXPECT_FALSE(sw->isAnimate);
        EXPECT_EQ(back->Sprite(), state ? "on" : "off");
        EXPECT_EQ(KnobX(), state ? 40 : -40);
    }
}

TEST_F(SwitchScriptTest, ASlideTakesAFifthOfASecondAndChangesThePictureAtItsEnd) {
    sw->Init(false);
    sw->SwitchTo(true);
    sw->Update(0.1);
    EXPECT_TRUE(sw->isAnimate);
    EXPECT_NEAR(sw->currentNormalizeAnimationPosition, 0.5f, 1e-5f);
    EXPECT_NEAR(KnobX(), 0, 1e-3f);
    EXPECT_EQ(back->Sprite(), "off") << "the picture changes when the knob arrives";
    sw->Update(0.15);
    EXPECT_FALSE(sw->isAnimate);
    EXPECT_EQ(sw->currentNormalizeAnimationPosition, 1.0f);
    EXPECT_EQ(KnobX(), 40);
    EXPECT_EQ(back->Sprite(), "on");
    sw->SwitchTo(true); // already on: nothing starts
    EXPECT_FALSE(sw->isAnimate);
}

TEST_F(SwitchScriptTest, ASlideTurnedBackShowsItsNewEndAtOnce) {
    sw->Init(false);
    sw->SwitchTo(true);
    sw->Update(0.1);
    sw->SwitchTo(false);
    EXPECT_EQ(back->Sprite(), "off");
    sw->Update(0.05);
    EXPECT_NEAR(sw->currentNormalizeAnimationPosition, 0.25f, 1e-5f);
    sw->Update(0.1);
    EXPECT_FALSE(sw->isAnimate);
    EXPECT_EQ(KnobX(), -40);
    // And the other way: the on picture shows as soon as an off slide turns back.
    sw->SwitchTo(true);
    sw->Update(0.05);
    sw->SwitchTo(false);
    sw->SwitchTo(true);
    EXPECT_EQ(back->Sprite(), "on");
}
