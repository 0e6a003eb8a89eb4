// Tweens of anchored positions and values on the scene clock.
#include "platform/world/Scene.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Four frames make the 0.1 s used by most tweens here, so each frame covers a quarter of the way:
// -22.5 of -90.
constexpr double kFrame = 0.025;

TEST(Tween, MovesAnchoredPositionLinearlyAndCallsBackOnArrival) {
    Scene scene(100, 100);
    Node* card = scene.Root().CreateChild("card");
    card->SetAnchoredPosition({0, 0});
    int done = 0;
    scene.Tweens().MoveAnchored(*card, {0, -90}, 0.1, Ease::Linear, [&] { ++done; });
    const float expected[] = {-22.5f, -45, -67.5f, -90};
    for (float y : expected) {
        scene.Step(kFrame);
        EXPECT_NEAR(card->Rect().anchoredPosition.y, y, 1e-3f);
    }
    EXPECT_EQ(done, 1);
    // One frame past the arrival shows that the callback runs once and the finished tween is gone.
    scene.Step(kFrame);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(scene.Tweens().IsTweening(*card));
}

TEST(Tween, NewMoveReplacesTheRunningOneWithoutItsCallback) {
    Scene scene(100, 100);
    Node* card = scene.Root().CreateChild("card");
    int first = 0, second = 0;
    scene.Tweens().MoveAnchored(*card, {0, -90}, 0.1, Ease::Linear, [&] { ++first; });
    scene.Step(kFrame);
    // Six more frames outlast both moves, the first of which had three left, so a replaced tween
    // that kept running would have called back by now.
    scene.Tweens().MoveAnchored(*card, {0, -40}, 0.05, Ease::Linear, [&] { ++second; });
    for (int i = 0; i < 6; ++i)
        scene.Step(kFrame);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_NEAR(card->Rect().anchoredPosition.y, -40, 1e-3f);
}

TEST(Tween, DestroyedNodeDropsItsTweenWithoutCallback) {
    Scene scene(100, 100);
    Node* card = scene.Root().CreateChild("card");
    int done = 0;
    scene.Tweens().MoveAnchored(*card, {0, -90}, 0.1, Ease::Linear, [&] { ++done; });
    float seen = 0;
    // A value tween has no node of its own, so the card's Ref is passed as owner to tie its life
    // to the card. The value seen stays at 0.25, from the one frame before the card goes.
    scene.Tweens().Value(
        0, 1, 0.1, [&](float v) { seen = v; }, Ease::Linear, [&] { ++done; }, card->Ref());
    scene.Step(kFrame);
    card->Destroy();
    for (int i = 0; i < 6; ++i)
        scene.Step(kFrame);
    EXPECT_EQ(done, 0);
    EXPECT_NEAR(seen, 0.25f, 1e-3f);
    EXPECT_EQ(scene.Tweens().Count(), 0u);
}

TEST(Tween, OwnerDestroyedByTheLastValueGetsNoArrivalCallback) {
    Scene scene(100, 100);
    Node* popup = scene.Root().CreateChild("popup");
    int done = 0;
    // A fade whose last value closes the pop-up: the arrival must not run on it.
    scene.Tweens().Value(
        1, 0, 0.05,
        [&](float v) {
            // The exact comparison relies on the last value being 0 itself and not close to it.
            // Frames give 0.5 and then 0, so the owner dies inside the very update that completes
            // the tween.
            if (v == 0)
                popup->Destroy();
        },
        Ease::Linear, [&] { ++done; }, popup->Ref());
    for (int i = 0; i < 4; ++i)
        scene.Step(kFrame);
    EXPECT_EQ(scene.Find("popup"), nullptr);
    EXPECT_EQ(done, 0);
}

TEST(Ease, EndsAtZeroAndOne) {
    // A curve may leave the range on its way, as back easing does, but it must meet both ends or a
    // tween would jump at its start or stop off target.
    for (Ease e : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::OutCubic,
                   Ease::OutBack}) {
        EXPECT_NEAR(ApplyEase(e, 0), 0, 1e-6f);
        EXPECT_NEAR(ApplyEase(e, 1), 1, 1e-6f);
    }
    EXPECT_LT(ApplyEase(Ease::InQuad, 0.5f), 0.5f);
    EXPECT_GT(ApplyEase(Ease::OutQuad, 0.5f), 0.5f);
}

} // namespace
} // namespace platform
