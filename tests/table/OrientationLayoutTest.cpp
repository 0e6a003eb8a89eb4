// The layout helpers of the orientation: the safe-area insets by screen class,
// the canvas reference size, the menu and calendar layouts, the play background,
// the layout scaler and the minimum width.

#include "common/FakeDevice.h"
#include "common/LogCapture.h"
#include "platform/AssetStore.h"
#include "platform/Log.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "platform/world/Scene.h"
#include "storage/GameSettings.h"
#include "table/BackGround.h"
#include "table/ImageSettings.h"
#include "table/orientation/AdjustRectTransformForSafeArea.h"
#include "table/orientation/DeviceOrientationHandler.h"
#include "table/orientation/LayoutResolution.h"
#include "table/orientation/OrientationLayoutScaler.h"
#include "table/orientation/ResolutionTablet.h"
#include "table/orientation/SmartOrientationCalendar.h"
#include "table/orientation/SmartOrientationMainMenu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

using platform::DeviceOrientation;
using platform::Vec2;

namespace {

/// A scene with an orientation handler; Turn lays the screen down or stands it up.
class OrientationScene : public ::testing::Test {
protected:
    // The sensor is set to match the screen's shape before the handler starts, so a test begins
    // without a pending turn. A square screen counts as upright.
    explicit OrientationScene(int w = 1080, int h = 2340) : scene(w, h), handler(device, settings) {
        device.w = w;
        device.h = h;
        device.sensor = h >= w ? DeviceOrientation::Portrait : DeviceOrientation::LandscapeLeft;
        handler.Start();
    }
    // Works from the longer and shorter side, not by swapping, so asking for the orientation the
    // screen already has leaves its size alone: 1080x2340 becomes 2340x1080 when lying, however
    // often it is asked. The device and handler change first, then the scene gets the same size
    // and runs one frame, so components have seen both by the time this returns.
    void Turn(bool lying) {
        device.sensor = lying ? DeviceOrientation::LandscapeLeft : DeviceOrientation::Portrait;
        const int l = std::max(device.w, device.h), s = std::min(device.w, device.h);
        device.w = lying ? l : s;
        device.h = lying ? s : l;
        // With the timer already at the full delay, an update of zero seconds is enough for the
        // handler to act on the new sensor value.
        handler.localTimer = table::DeviceOrientationHandler::DELAY_IN_SECONDS;
        handler.Update(0);
        scene.SetScreenSize(device.w, device.h);
        scene.Step(1.0 / 60);
    }
    platform::Node* Layout(const char* name) { return scene.Root().CreateChild(name); }

    // The handler is built from the device and the settings, so both must be declared before it;
    // members are also destroyed in reverse order, which keeps them alive as long as the handler.
    platform::Scene scene;
    testutil::FakeDevice device;
    storage::GameSettings settings;
    table::DeviceOrientationHandler handler;
};

} // namespace

// Calls Measure directly on a component without a node, so only the arithmetic is tested. The
// class follows the long side over the short one: 2048/1536 and 1500/1000 are tablets, 1920/1080
// is normal, exactly 2 has a class of its own, and 2161/1080 is already past it.
TEST(AdjustRectTransformForSafeAreaTest, EachScreenClassTakesItsBannerExtrasAndOffsets) {
    struct Case {
        int w, h;
        platform::RectI safe;
        table::SafeAreaScreenClass kind;
        // The cut is what the safe area leaves of the long side, both ends together: 2340 - 2160 =
        // 180. The extras are expected on top of it, and the offsets are compared by their x part
        // only.
        float banner, cut, extraW, extraH, offMaxX, offMinX;
    };
    // Each class has its own banner height, extras and offsets, so a wrong class shows.
    const Case cases[] = {
        {1536, 2048, {0, 0, 1536, 2048}, table::SafeAreaScreenClass::Tablet, 30, 0, 4, 5, 7, 8},
        {1500, 1000, {0, 0, 1500, 1000}, table::SafeAreaScreenClass::Tablet, 30, 0, 4, 5, 7, 8},
        // Under 2:1 the extras grow with the ratio and the offsets stay the panel's own.
        {1080,
         1920,
         {0, 60, 1080, 1860},
         table::SafeAreaScreenClass::Normal,
         10,
         60,
         1920.0f / 1080,
         2 * 1920.0f / 1080,
         0,
         0},
        {1080,
         2160,
         {0, 100, 1080, 2060},
         table::SafeAreaScreenClass::Equal2,
         20,
         100,
         11,
         12,
         13,
         14},
        {1080,
         2161,
         {0, 100, 1080, 2061},
         table::SafeAreaScreenClass::Large2,
         20,
         100,
         21,
         22,
         23,
         24},
        {1080,
         2340,
         {0, 132, 1080, 2160},
         table::SafeAreaScreenClass::Large2,
         20,
         180,
         21,
         22,
         23,
         24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        table::AdjustRectTransformForSafeArea a;
        a.adjustForBannerAd = true;
        a.bannerHeightMobile = 10;
        a.bannerHeightLarge2 = 20;
        a.bannerHeightTable = 30;
        a.addWidthScreenNormal = 1;
        a.addHeightScreenNormal = 2;
        a.addWidthScreenRatioTablet = 4;
        a.addHeightcreenRatioTablet = 5;
        a.addOffSetMaxTablet = {7, 0};
        a.addOffSetMinTablet = {8, 0};
        a.addWidthScreenRatioEqual2 = 11;
        a.addHeightcreenRatioEqual2 = 12;
        a.addOffSetMaxEqual2 = {13, 0};
        a.addOffSetMinEqual2 = {14, 0};
        a.addWidthScreenRatioLarge2 = 21;
        a.addHeightcreenRatioLarge2 = 22;
        a.addOffSetMaxLarge2 = {23, 0};
        a.addOffSetMinLarge2 = {24, 0};
        a.Measure({static_cast<float>(c.w), static_cast<float>(c.h)}, c.safe);
        EXPECT_EQ(a.resolution, static_cast<int>(c.kind));
        EXPECT_FLOAT_EQ(a.bannerHeight, c.banner);
        EXPECT_FLOAT_EQ(a.widthScreenSafe, c.cut);
        // For 1080x2340 this is 180 + 21 = 201 in width and 180 + 22 = 202 in height. On the
        // normal class the extras 1 and 2 are first multiplied by 1920/1080.
        EXPECT_FLOAT_EQ(a.widthSafe, c.cut + c.extraW);
        EXPECT_FLOAT_EQ(a.heightSafe, c.cut + c.extraH);
        EXPECT_FLOAT_EQ(a.offSetMax.x, c.offMaxX);
        EXPECT_FLOAT_EQ(a.offSetMin.x, c.offMinX);
        a.adjustForBannerAd = false;
        // Measures again with the same object, so a banner height left over from the first call
        // would show here.
        a.Measure({static_cast<float>(c.w), static_cast<float>(c.h)}, c.safe);
        EXPECT_EQ(a.bannerHeight, 0) << "no banner, no room for it";
    }
}

// Follows one panel through a real scene: upright, lying, then with another pixel ratio. The cut
// is the sum of notch and gesture bar, 132 + 48 = 180, and each end of the long side gets all of
// it, not just its own part.
TEST(AdjustRectTransformForSafeAreaTest, TheCutGoesToBothLongEdgesAndTheBannerUnderTheBottom) {
    platform::Scene scene(1080, 2340);
    platform::RectI safe{0, 132, 1080, 2160}; // notch 132 at the top, gesture bar 48 below
    platform::Node* panel = scene.Root().CreateChild("Panel");
    // Stretched over the whole parent with no size of its own, the panel has zero offsets at
    // first, so what is read later is the inset alone.
    panel->SetAnchors({0, 0}, {1, 1});
    panel->SetSizeDelta({0, 0});
    auto* a = panel->AddComponent<table::AdjustRectTransformForSafeArea>();
    // The lambda refers to the local variable, so assigning a new rectangle to it below is enough
    // for the panel to see it on the next frame.
    a->safeArea = [&] { return safe; };
    a->ratio = 1;
    a->adjustForBannerAd = true;
    a->bannerHeightLarge2 = 140;
    scene.Step(1.0 / 60);
    EXPECT_EQ(panel->OffsetMax(), (Vec2{0, -180}));
    // The lower offset is positive because it raises the bottom edge, here by 320; the upper one
    // is negative because it pulls the top edge down.
    EXPECT_EQ(panel->OffsetMin(), (Vec2{0, 180 + 140}));
    // Lying with the notch on the left: the sides take the cut, the bottom keeps the banner.
    scene.SetScreenSize(2340, 1080);
    safe = {132, 0, 2160, 1080};
    scene.Step(1.0 / 60);
    EXPECT_EQ(panel->OffsetMax(), (Vec2{-180, 0}));
    EXPECT_EQ(panel->OffsetMin(), (Vec2{180, 140}));
    // The same insets as a screen rectangle with y counted from the top: x starts at 180, the
    // width is 2340 - 2 * 180 = 1980 and the height is 1080 - 140 = 940.
    EXPECT_EQ(a->SafeRectFor({2340, 1080}, safe), (platform::RectI{180, 0, 1980, 940}));
    a->ratio = 2; // the cut in screen pixels over the panel's pixels per unit
    scene.Step(1.0 / 60);
    // Only the cut is divided by the ratio, 180 / 2 = 90. The banner's 140 is already in panel
    // units and stays whole.
    EXPECT_EQ(panel->OffsetMin(), (Vec2{90, 140}));
}

// The limit is 1.51, long side over short side: 1509/1000 still gets the tablet layout, while
// 1510/1000 gets the ordinary one. The tablet layout matters only when lying; upright, every case
// shows the portrait one.
TEST_F(OrientationScene, TheCalendarChoosesItsTabletLayoutBelowAnAspectOf151) {
    struct Case {
        int longSide, shortSide;
        bool tablet;
    };
    const Case cases[] = {
        {1500, 1000, true}, {1510, 1000, false}, {1509, 1000, true}, {2340, 1080, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.longSide);
        // A new capture for each case, so the aspect line checked below must come from this case's
        // calendar.
        testutil::LogCapture log(platform::LogLevel::Debug);
        platform::Node* screen = Layout("Calendar");
        platform::Node* port = screen->CreateChild("Portrait");
        platform::Node* land = screen->CreateChild("Landscape");
        platform::Node* pad = screen->CreateChild("LandscapeTablet");
        auto* calendar = screen->AddComponent<table::SmartOrientationCalendar>();
        calendar->portraitLayout = port->Ref();
        calendar->landscapeLayout = land->Ref();
        calendar->landscapeLayoutiPad = pad->Ref();
        // The callback refers to this counter, which lives for one pass of the loop; the calendar
        // is therefore destroyed before the pass ends.
        int banners = 0;
        calendar->refreshBanner = [&] { ++banners; };
        // The previous case ended upright, so only the size has to change here. Turn later derives
        // the lying size from these two values.
        device.w = c.shortSide;
        device.h = c.longSide;
        scene.SetScreenSize(device.w, device.h);
        scene.Step(1.0 / 60);
        EXPECT_TRUE(port->ActiveSelf());
        EXPECT_FALSE(land->ActiveSelf() || pad->ActiveSelf());
        EXPECT_EQ(banners, 1);
        Turn(true);
        EXPECT_FALSE(port->ActiveSelf());
        // Exactly one of the two lying layouts is shown, so each case also checks that the other
        // stays hidden.
        EXPECT_EQ(land->ActiveSelf(), !c.tablet);
        EXPECT_EQ(pad->ActiveSelf(), c.tablet);
        EXPECT_TRUE(log.Begins("Calendar aspect = "));
        Turn(false);
        EXPECT_TRUE(port->ActiveSelf());
        EXPECT_FALSE(land->ActiveSelf() || pad->ActiveSelf());
        EXPECT_EQ(banners, 1) << "refreshed once, after the first application";
        screen->Destroy();
        // One more frame lets the removal finish while the counter and the log capture still
        // exist.
        scene.Step(1.0 / 60);
    }
    Turn(true); // the destroyed calendars have left the handler's listeners
}

// The menu has one lying layout and no tablet variant. The last turn has no expectation after it:
// the test passes there by getting through a turn once the menu is gone.
TEST_F(OrientationScene, TheMainMenuSwapsItsLayoutsUntilItsWindowGoes) {
    platform::Node* menu = Layout("Menu");
    platform::Node* port = menu->CreateChild("Portrait");
    platform::Node* land = menu->CreateChild("Landscape");
    auto* swap = menu->AddComponent<table::SmartOrientationMainMenu>();
    swap->portraitLayout = port->Ref();
    swap->landscapeLayout = land->Ref();
    scene.Step(1.0 / 60);
    EXPECT_TRUE(port->ActiveSelf());
    EXPECT_FALSE(land->ActiveSelf());
    Turn(true);
    EXPECT_FALSE(port->ActiveSelf());
    EXPECT_TRUE(land->ActiveSelf());
    menu->Destroy();
    scene.Step(1.0 / 60);
    Turn(false); // no listener of the gone menu is called
}

// Two rules compete and the ratio is the stronger: 1536x2048 has a long side over 1500 but a ratio
// of 1.33, so it gets the tablet size. 720x1280 meets neither rule and keeps what the canvas had.
TEST(ResolutionTabletTest, ReferenceSizeByLongSideAndRatio) {
    struct Case {
        int w, h;
        bool onlyLandscape;
        Vec2 expected;
    };
    // Three different sizes, so the result tells which rule was applied.
    const Vec2 own{1080, 1920}, longScreen{1100, 1900}, tablet{1400, 1800};
    const Case cases[] = {
        {1080, 2340, false, longScreen}, // a long side of 1500 or more
        {1536, 2048, false, tablet},     // a ratio of 1.5 or less wins
        {720, 1280, false, own},         // small and long: the canvas's own
        {1000, 1500, false, tablet},     // exactly 1.5 counts as a tablet
        {1080, 2340, true, own},         // landscape only, upright
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        platform::Scene scene(c.w, c.h);
        platform::Node* node = scene.Root().CreateChild("Canvas");
        auto* canvas = node->AddComponent<platform::Canvas>();
        // Set before the first frame, because this is the value the component must leave in place
        // or bring back.
        canvas->referenceResolution = own;
        auto* r = node->AddComponent<table::ResolutionTablet>();
        r->resolution = longScreen;
        r->resolutionTablet = tablet;
        r->onlyLandscape = c.onlyLandscape;
        scene.Step(1.0 / 60);
        EXPECT_EQ(canvas->referenceResolution, c.expected);
        // The landscape-only component has to remember the canvas's own size: lying it puts the
        // long-screen size in, and upright again it must return 1080x1920.
        if (c.onlyLandscape) {
            scene.SetScreenSize(c.h, c.w);
            scene.Step(1.0 / 60);
            EXPECT_EQ(canvas->referenceResolution, longScreen);
            scene.SetScreenSize(c.w, c.h);
            scene.Step(1.0 / 60);
            EXPECT_EQ(canvas->referenceResolution, own);
        }
    }
}

// The picture depends on two things, the orientation and the index in the settings, and each file
// name carries both, so a mix-up of either shows. The image settings are one shared instance,
// which is why the packaged ones are kept aside and put back at the end.
TEST_F(OrientationScene, ThePlayBackgroundTakesThePictureOfTheOrientation) {
    const table::ImageSettings packaged = table::ImageSettings::Parse(
        platform::AssetStore(std::filesystem::path(SOLITAIRE_SOURCE_DIR) / "assets")
            .ReadText(table::ImageSettings::AssetName));
    table::ImageSettings pictures = packaged;
    pictures.background = {"bg/land0", "bg/land1"};
    pictures.backgroundPortrait = {"bg/port0", "bg/port1"};
    table::ImageSettings::SetInstance(pictures);
    settings.visualPlayBackgroundSet = 1;
    platform::Node* bg = Layout("Background");
    auto* image = bg->AddComponent<platform::Image>();
    bg->AddComponent<table::BackGround>();
    scene.Step(1.0 / 60);
    EXPECT_EQ(image->Sprite(), "bg/port1");
    Turn(true);
    EXPECT_EQ(image->Sprite(), "bg/land1");
    settings.visualPlayBackgroundSet = 0; // seen only on the next change (no useUpdate)
    scene.Step(1.0 / 60);
    EXPECT_EQ(image->Sprite(), "bg/land1");
    // The turn picks up both changes at once: the portrait list, and index 0 set while the screen
    // was lying.
    Turn(false);
    EXPECT_EQ(image->Sprite(), "bg/port0");
    // The checks above are all EXPECT, which do not leave the test on failure, so this line is
    // still reached and later tests get the packaged pictures.
    table::ImageSettings::SetInstance(packaged);
}

// The screen is 1000x2000, a ratio of 0.5. Both nodes are adjusted in the same frame although the
// screen is upright: the portrait one moves up by 400, and the landscape one grows from 500 to 600
// wide with its height of 300 unchanged.
TEST(OrientationLayoutScalerTest, PortraitLiftedLandscapeWidenedByTheShortToLongRatio) {
    platform::Scene scene(1000, 2000);
    platform::Node* port = scene.Root().CreateChild("Port");
    port->SetSize({400, 300});
    platform::Node* land = scene.Root().CreateChild("Land");
    land->SetSize({500, 300});
    auto* scaler = scene.Root().AddComponent<table::OrientationLayoutScaler>();
    scaler->port = port->Ref();
    scaler->land = land->Ref();
    scene.Step(1.0 / 60);
    EXPECT_EQ(port->Rect().anchoredPosition, (Vec2{0, 400}));
    EXPECT_EQ(land->Size(), (Vec2{600, 300}));
}

// The row's own width of 1000 lies between the two minimums. Upright it is over 900 and stays,
// lying it is raised to 1300, and back upright it must be 1000 again, which fails if the raised
// width replaces the row's own.
TEST_F(OrientationScene, TheLayoutElementIsAtLeast900WideUprightAnd1300Lying) {
    platform::Node* row = Layout("Row");
    row->SetSize({1000, 80});
    row->AddComponent<table::LayoutResolution>();
    scene.Step(1.0 / 60);
    EXPECT_EQ(row->Size().x, 1000);
    Turn(true);
    EXPECT_EQ(row->Size().x, 1300);
    Turn(false);
    EXPECT_EQ(row->Size().x, 1000) << "the minimum lets the node shrink back";
}
