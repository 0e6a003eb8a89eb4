// Orientation: the card scale by screen shape (a ratio of exactly 2 is the
// long side exactly twice the short one), the handler's quiet second and forced
// orientations, the table's delayed re-layout and the notch mover.

#include "common/FakeDevice.h"
#include "platform/scene/Node.h"
#include "platform/world/Scene.h"
#include "storage/GameSettings.h"
#include "table/orientation/CardScale.h"
#include "table/orientation/DeviceOrientationHandler.h"
#include "table/orientation/ScreenSafeHelper.h"
#include "table/orientation/SmartOrientationStage.h"

#include <gtest/gtest.h>

using platform::DeviceOrientation;
using platform::Vec2;
using testutil::FakeDevice;

TEST(CardScaleTest, FactorsByShape) {
    struct Case {
        int w, h;
        bool portrait;
        float scale;
    };
    // In landscape the scale is the long side over the short side times a factor that depends on
    // the shape: exactly 2 gives 2 * 0.63 = 1.26, while one pixel more gives about 2.001 * 0.5 =
    // 1.0. The 1792x828 row is also past 2 but has its own factor, 0.59. The portrait rows expect
    // a plain scale without the ratio.
    const Case cases[] = {
        {2160, 1080, false, 2.0f * 0.63f},           // exactly 2:1
        {2161, 1080, false, 2161.0f / 1080 * 0.5f},  // just past 2
        {2159, 1080, false, 2159.0f / 1080 * 0.67f}, // just under 2
        {2268, 1080, false, 2.1f * 0.5f},
        {1792, 828, false, 1792.0f / 828 * 0.59f},
        {828, 1792, true, 0.95f},
        {1920, 1080, false, 1920.0f / 1080 * 0.67f},
        {2048, 1536, false, 2048.0f / 1536 * 0.62f},
        {1080, 2340, true, 0.93f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        EXPECT_NEAR(table::ConvertSizeCard(c.portrait, c.w, c.h).x, c.scale, 1e-4);
    }
}

TEST(DeviceOrientationHandlerTest, SecondRotationWaitsForTheQuietSecond) {
    FakeDevice device;
    storage::GameSettings settings;
    table::DeviceOrientationHandler handler(device, settings);
    std::vector<bool> changes;
    handler.OnVerticalOrientationChanged.Add([&](bool v) { changes.push_back(v); });
    handler.Start();
    // 70 frames are about 1.17 s, enough for the quiet second after Start to run out, so the first
    // turn below is taken at once.
    for (int i = 0; i < 70; ++i)
        handler.Update(1.0f / 60);
    device.sensor = DeviceOrientation::LandscapeLeft;
    handler.Update(1.0f / 60);
    EXPECT_FALSE(handler.isVertical);
    device.sensor = DeviceOrientation::Portrait; // turned back at once
    // 50 frames are about 0.83 s, still inside the quiet second opened by the turn to landscape,
    // so the turn back is held. The 20 frames after that bring it to 1.17 s and let it through.
    for (int i = 0; i < 50; ++i)
        handler.Update(1.0f / 60);
    EXPECT_FALSE(handler.isVertical);
    for (int i = 0; i < 20; ++i)
        handler.Update(1.0f / 60);
    EXPECT_TRUE(handler.isVertical);
    // The first entry is the upright state reported before any turn; the held rotation adds one
    // entry and not one per frame.
    EXPECT_EQ(changes, (std::vector<bool>{true, false, true}));
    device.sensor = DeviceOrientation::FaceUp; // ignored
    // 90 frames are 1.5 s, longer than the quiet second, so it is not the delay that keeps the
    // table upright.
    for (int i = 0; i < 90; ++i)
        handler.Update(1.0f / 60);
    EXPECT_TRUE(handler.isVertical);
}

TEST(DeviceOrientationHandlerTest, ForcedPortraitStaysUprightWhateverTheSensor) {
    FakeDevice device;
    device.sensor = DeviceOrientation::LandscapeRight;
    storage::GameSettings settings;
    settings.orientationType = storage::GameSettings::OrientationType::Portrait;
    table::DeviceOrientationHandler handler(device, settings);
    handler.Start();
    for (int i = 0; i < 120; ++i)
        handler.Update(1.0f / 60);
    EXPECT_TRUE(handler.isVertical);
    // Forcing an orientation also sets the device's screen, not just the handler's flag.
    EXPECT_EQ(device.screen, DeviceOrientation::Portrait);
    settings.orientationType = storage::GameSettings::OrientationType::Auto;
    // Back on Auto, a single update follows the sensor, which has reported landscape all along.
    handler.Update(1.0f / 60);
    EXPECT_FALSE(handler.isVertical);
}

TEST(SmartOrientationStageTest, BasesJumpToTheirAnchorsOneSecondLaterMirroredForTheLeftHand) {
    platform::Scene scene(1080, 2340);
    FakeDevice device;
    storage::GameSettings settings;
    table::DeviceOrientationHandler handler(device, settings);
    handler.Start();
    // Both anchors sit at the corner of the root, so the anchored position is also the world
    // position the checks below compare.
    auto corner = [&](const char* name, Vec2 at) {
        platform::Node* n = scene.Root().CreateChild(name);
        n->SetAnchors({0, 0}, {0, 0});
        n->SetAnchoredPosition(at);
        return n;
    };
    platform::Node* stock = corner("Stock", {500, 500});
    // One base with four possible places, by orientation and by hand; the stage moves the target
    // to the one that applies.
    table::SmartTransformHand hand;
    hand.target = stock->Ref();
    hand.portraitRight = corner("PR", {1000, 2000})->Ref();
    hand.portraitLeft = corner("PL", {80, 2000})->Ref();
    hand.landscapeRight = corner("LR", {2200, 900})->Ref();
    hand.landscapeLeft = corner("LL", {100, 900})->Ref();
    auto* stage = scene.Root().AddComponent<table::SmartOrientationStage>();
    stage->stackTransforms.push_back(hand);
    int rescaled = 0, refanned = 0;
    stage->scaleCard = [&](bool) { ++rescaled; };
    stage->refan = [&] { ++refanned; };
    stage->leftHanded = [&] { return settings.isHandSet; };
    scene.Step(1.0 / 60); // Start: the first application
    // The first frame only schedules the move, so the stock is still where it was created.
    EXPECT_EQ(stock->WorldPosition(), (Vec2{500, 500}));
    // 62 frames are about 1.03 s, just past the one-second delay.
    for (int i = 0; i < 62; ++i)
        scene.Step(1.0 / 60);
    EXPECT_EQ(stock->WorldPosition(), (Vec2{1000, 2000}));
    settings.isHandSet = true;
    // The changed hand setting is applied through Refresh, which waits out the same delay before
    // the stock moves from x = 1000 to x = 80.
    stage->Refresh();
    for (int i = 0; i < 62; ++i)
        scene.Step(1.0 / 60);
    EXPECT_EQ(stock->WorldPosition(), (Vec2{80, 2000}));
    // Two applications, the one at Start and the one from Refresh, each rescale and refan the
    // cards once.
    EXPECT_EQ(rescaled, 2);
    EXPECT_EQ(refanned, 2);
}

TEST(ScreenSafeHelperTest, NotchShiftIsAppliedOnceWhateverTheRotations) {
    platform::Scene scene(1080, 2340);
    FakeDevice device;
    device.safe = platform::RectI{0, 100, 1080, 2240};
    platform::Node* panel = scene.Root().CreateChild("TopPanel");
    panel->SetAnchors({0.5f, 1}, {0.5f, 1});
    panel->SetAnchoredPosition({0, -60});
    auto* helper = panel->AddComponent<table::ScreenSafeHelper>();
    helper->safeArea = [&] { return device.SafeArea(); };
    scene.Step(1.0 / 60);
    // The safe area starts 100 in from the edge, so the panel goes from -60 to -60 - 100 = -160.
    EXPECT_EQ(panel->Rect().anchoredPosition, (Vec2{0, -160}));
    // Turns 0 and 2 lie down, 1 and 3 stand up. Each shift must start from the original position:
    // one added to the last result would give -260 at the first return to portrait.
    for (int turn = 0; turn < 4; ++turn) {
        const bool lying = turn % 2 == 0;
        device.w = lying ? 2340 : 1080;
        device.h = lying ? 1080 : 2340;
        device.safe =
            lying ? platform::RectI{100, 0, 2240, 1080} : platform::RectI{0, 100, 1080, 2240};
        // The safe area is replaced before the size changes, so the helper reads matching values
        // on the next frame.
        scene.SetScreenSize(device.w, device.h);
        scene.Step(1.0 / 60);
        SCOPED_TRACE(turn);
        EXPECT_EQ(panel->Rect().anchoredPosition, lying ? (Vec2{100, -60}) : (Vec2{0, -160}));
    }
}
