// The two panel movers of the adverts and the notch: the banner's room kept by a
// safe-area panel only once it is asked for, by screen class and again after a
// turn, and the fixed notch shift, applied once whatever the rotations and only
// on a screen with a cut-out.

#include "common/LogCapture.h"
#include "platform/Log.h"
#include "platform/scene/Node.h"
#include "platform/world/Scene.h"
#include "table/orientation/AdjustRectTransformForSafeArea.h"
#include "table/orientation/SpaceHasBanner.h"
#include "table/orientation/SpaceIPX.h"

#include <gtest/gtest.h>

using platform::Vec2;

namespace {

/// A full-screen safe-area panel in screen pixels with its banner room.
struct BannerPanel {
    // The panel is stretched over the scene with zero offsets, so its lower offset is the room
    // itself. The three banner heights differ, which makes a wrongly chosen screen class visible,
    // and the closing frame lets both components run once before a test looks at them.
    explicit BannerPanel(int w, int h) : scene(w, h) {
        platform::Node* panel = scene.Root().CreateChild("Panel");
        panel->SetAnchors({0, 0}, {1, 1});
        panel->SetSizeDelta({0, 0});
        insets = panel->AddComponent<table::AdjustRectTransformForSafeArea>();
        insets->ratio = 1;
        room = panel->AddComponent<table::SpaceHasBanner>();
        room->distance = 2;
        room->addDistanceAndroid = 100;
        room->addDistanceRationLarge2 = 140;
        room->addDistanceTabletIOS = 90;
        scene.Step(1.0 / 60);
    }
    /// The bottom edge's rise above the screen's foot.
    float Rise() { return insets->GetNode().OffsetMin().y; }

    // The panel hangs in this scene's tree, so the two pointers below are usable only while the
    // scene lives.
    platform::Scene scene;
    table::AdjustRectTransformForSafeArea* insets = nullptr;
    table::SpaceHasBanner* room = nullptr;
};

} // namespace

// Takes the panel through the whole cycle: no room, room asked for twice, a turn, room given back.
// The expected rise is the distance of 2 plus the height of the class: 1920/1080 is under 2 and
// gives 102, 2340/1080 is over it and gives 142, and 2048/1536 is a tablet and gives 92.
TEST(SpaceHasBannerTest, RoomForTheBannerOnlyWhenAskedByScreenClassAndAfterATurn) {
    struct Case {
        const char* what;
        int w, h;
        float height; // distance plus the class's banner height
    };
    const Case cases[] = {{"a phone under 2:1", 1080, 1920, 102},
                          {"a phone past 2:1", 1080, 2340, 142},
                          {"a tablet", 1536, 2048, 92}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BannerPanel p(c.w, c.h);
        EXPECT_FALSE(p.room->MakesRoom());
        EXPECT_FLOAT_EQ(p.Rise(), 0) << "no room before the banner can show";
        // The result says whether the call changed anything, so the first request returns true and
        // the repeated one false.
        EXPECT_TRUE(p.room->SpaceUI());
        EXPECT_FALSE(p.room->SpaceUI()) << "asked again, nothing changes";
        // The edge is read after a frame, when the insets have been laid out with the new room.
        p.scene.Step(1.0 / 60);
        EXPECT_FLOAT_EQ(p.Rise(), c.height);
        // Lying, the bottom edge still keeps the banner's room, once.
        p.scene.SetScreenSize(c.h, c.w);
        p.scene.Step(1.0 / 60);
        EXPECT_FALSE(p.room->isVertical);
        // The same height as upright: the turn lays the panel out afresh and must not add the room
        // a second time.
        EXPECT_FLOAT_EQ(p.Rise(), c.height);
        EXPECT_TRUE(p.room->SpaceUI(false));
        p.scene.Step(1.0 / 60);
        EXPECT_FLOAT_EQ(p.Rise(), 0) << "the room given back";
    }
}

// The mover works through the insets component, which this panel lacks. It must then leave the
// position at 40, and three calls may produce just one warning.
TEST(SpaceHasBannerTest, APanelWithoutInsetsIsLeftAloneAndSaysSoOnce) {
    platform::Scene scene(1080, 2340);
    platform::Node* panel = scene.Root().CreateChild("Bare");
    panel->SetAnchoredPosition({0, 40});
    auto* room = panel->AddComponent<table::SpaceHasBanner>();
    // Starts after the component is added, so the count below covers the calls and the frame that
    // follow.
    testutil::LogCapture log(platform::LogLevel::Warning);
    room->SpaceUI();
    room->SpaceUI(false);
    room->SpaceUI();
    scene.Step(1.0 / 60);
    EXPECT_EQ(panel->Rect().anchoredPosition, (Vec2{0, 40}));
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(log.Mentions("without safe-area insets"));
}

// The shift is a fixed distance along one axis, y when upright and x when lying, and each
// orientation has its own switch. Where the switch is off or the screen has no cut-out, the panel
// must sit at its origin.
TEST(SpaceIPXTest, TheFixedShiftOnlyOnACutOutScreenAfterHalfASecondAndOnceAcrossTurns) {
    struct Case {
        const char* what;
        bool cutOut, wide, tall;
        Vec2 upright, lying; // the shift in each orientation
    };
    const Case cases[] = {
        {"a notched screen", true, true, true, {0, -30}, {-30, 0}},
        {"a notched screen, upright only", true, false, true, {0, -30}, {0, 0}},
        {"a notched screen, lying only", true, true, false, {0, 0}, {-30, 0}},
        {"a screen without a cut-out", false, true, true, {0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::Scene scene(1080, 2340);
        platform::Node* panel = scene.Root().CreateChild("TopPanel");
        panel->SetAnchors({0.5f, 1}, {0.5f, 1});
        const Vec2 origin{0, -60};
        panel->SetAnchoredPosition(origin);
        auto* mover = panel->AddComponent<table::SpaceIPX>();
        mover->distance = -30;
        mover->wideScreen = c.wide;
        mover->tallScreen = c.tall;
        const platform::RectI notched{0, 132, 1080, 2160};
        // The flag is filled in by hand from the same check the component offers. A safe area as
        // large as the screen means no cut-out; the notched one is 180 shorter.
        mover->deviceIsIphoneX = table::SpaceIPX::HasCutOut(
            {1080, 2340}, c.cutOut ? notched : platform::RectI{0, 0, 1080, 2340});
        EXPECT_EQ(mover->deviceIsIphoneX, c.cutOut);
        const auto frames = [&](int n) {
            for (int i = 0; i < n; ++i)
                scene.Step(1.0 / 60);
        };
        // The wait is half a second, checked from both sides: 27 frames are 0.45 s, and six more
        // make 0.55 s.
        frames(27); // 0.45 s
        EXPECT_EQ(panel->Rect().anchoredPosition, origin) << "still waiting";
        frames(6);
        EXPECT_EQ(panel->Rect().anchoredPosition, origin + c.upright);
        // Four turns, lying first, so each orientation comes up twice. Every position is compared
        // with the origin plus a single shift: with both switches on, (-30, -60) lying and (0,
        // -90) upright. A shift added to the previous one would drift away from these.
        for (int turn = 0; turn < 4; ++turn) {
            const bool lying = turn % 2 == 0;
            scene.SetScreenSize(lying ? 2340 : 1080, lying ? 1080 : 2340);
            scene.Step(1.0 / 60);
            SCOPED_TRACE(turn);
            EXPECT_EQ(panel->Rect().anchoredPosition, origin + (lying ? c.lying : c.upright));
        }
    }
}

// An empty rectangle means that nothing was reported, not that the whole screen is cut off. The
// second check is the lying case, where the cut shows in the width: 2160 of 2340.
TEST(SpaceIPXTest, AScreenReportingNoSafeAreaHasNoCutOut) {
    EXPECT_FALSE(table::SpaceIPX::HasCutOut({1080, 2340}, platform::RectI{}));
    EXPECT_TRUE(table::SpaceIPX::HasCutOut({2340, 1080}, platform::RectI{132, 0, 2160, 1080}));
}
