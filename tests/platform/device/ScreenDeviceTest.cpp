/*
 * Checks a model of a device screen that keeps apart how the device is held and how the screen is
 * turned. A profile found by name gives the size and cut-outs; orientation requests then turn the
 * screen, swap its sides when needed and leave a window size to be collected once. The safe area
 * is worked out from the current size and insets. A desktop window instead takes its orientation
 * from its shape.
 */
#include "platform/device/ScreenDevice.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using O = DeviceOrientation;

TEST(DeviceProfileTest, PhoneIsTallWithItsCutOutsAndUnknownNamesAreListed) {
    const DeviceProfile& phone = FindDeviceProfile("phone");
    EXPECT_EQ(phone.width, 1080);
    EXPECT_EQ(phone.height, 2340);
    EXPECT_GT(phone.insets.top, 0);
    EXPECT_EQ(FindDeviceProfile("tablet").width, 1536);
    EXPECT_EQ(FindDeviceProfile("tablet").height, 2048);
    EXPECT_TRUE(FindDeviceProfile("desktop").resizable);
    try {
        // Profiles are looked up by exact name, so a path-like form of a known one is refused, and
        // the message must list the valid names in this order.
        FindDeviceProfile("../phone");
        FAIL() << "an unknown profile was accepted";
    } catch (const UnknownDeviceProfile& e) {
        EXPECT_NE(std::string(e.what()).find("phone, tablet, desktop"), std::string::npos)
            << e.what();
    }
}

// The phone's upright cut-outs (top 132, bottom 48) turn with the screen.
TEST(ScreenDeviceTest, SafeAreaFollowsTheScreenOrientation) {
    struct Case {
        O request;
        RectI safe;
    };
    // Upright, 2340 - 132 - 48 leaves 2160 of height starting at 132; upside down the start is 48.
    // On its side the same two cut-outs come off the width, with the top one on the left for
    // LandscapeLeft.
    const Case cases[] = {
        {O::Portrait, {0, 132, 1080, 2160}},
        {O::PortraitUpsideDown, {0, 48, 1080, 2160}},
        {O::LandscapeLeft, {132, 0, 2160, 1080}},
        {O::LandscapeRight, {48, 0, 2160, 1080}},
    };
    for (const Case& c : cases) {
        // A fresh device for each case makes every turn start from portrait.
        ScreenDevice device(FindDeviceProfile("phone"));
        device.RequestScreenOrientation(c.request);
        EXPECT_EQ(device.ScreenOrientation(), c.request);
        EXPECT_EQ(device.SafeArea(), c.safe) << "orientation " << int(c.request);
    }
}

TEST(ScreenDeviceTest, TurningThePhoneChangesTheSensorButTheScreenOnlyOnRequest) {
    ScreenDevice device(FindDeviceProfile("phone"));
    EXPECT_EQ(device.SensorOrientation(), O::Portrait);
    device.TurnDevice();
    EXPECT_EQ(device.SensorOrientation(), O::LandscapeLeft);
    EXPECT_EQ(device.ScreenOrientation(), O::Portrait);
    EXPECT_EQ(device.ScreenWidth(), 1080);
    // Neither creating the device nor turning it may ask for a window size; that comes from a
    // screen request that changes the shape.
    EXPECT_FALSE(device.TakeWindowSizeRequest());

    device.RequestScreenOrientation(O::LandscapeLeft);
    EXPECT_EQ(device.ScreenWidth(), 2340);
    EXPECT_EQ(device.ScreenHeight(), 1080);
    EXPECT_EQ(device.TakeWindowSizeRequest(), (ScreenSize{2340, 1080}));
    EXPECT_FALSE(device.TakeWindowSizeRequest()) << "a request is handed out once";

    // Same shape, other side: no new window size.
    device.RequestScreenOrientation(O::LandscapeRight);
    EXPECT_FALSE(device.TakeWindowSizeRequest());
    EXPECT_EQ(device.ScreenOrientation(), O::LandscapeRight);
}

TEST(ScreenDeviceTest, RequestsOutsideTheFourScreenOrientationsAreIgnored) {
    ScreenDevice device(FindDeviceProfile("tablet"));
    // A sensor can report lying flat, but no screen can be turned that way. The value 42 checks
    // that a number outside the four is dropped as well, leaving size and orientation alone.
    for (O o : {O::Unknown, O::FaceUp, O::FaceDown, static_cast<O>(42)}) {
        device.RequestScreenOrientation(o);
        EXPECT_EQ(device.ScreenOrientation(), O::Portrait);
        EXPECT_EQ(device.ScreenWidth(), 1536);
    }
    EXPECT_FALSE(device.TakeWindowSizeRequest());
}

TEST(ScreenDeviceTest, DesktopWindowIsReadFromItsShape) {
    ScreenDevice device(FindDeviceProfile("desktop"));
    EXPECT_EQ(device.SensorOrientation(), O::LandscapeLeft);
    EXPECT_EQ(device.ScreenOrientation(), O::LandscapeLeft);
    device.TurnDevice(); // has no meaning for a window
    EXPECT_EQ(device.SensorOrientation(), O::LandscapeLeft);

    // Taller than wide reads as portrait, for sensor and screen alike. There are no cut-outs, so
    // the whole window is safe.
    device.OnWindowResized(600, 900);
    EXPECT_EQ(device.SensorOrientation(), O::Portrait);
    EXPECT_EQ(device.ScreenOrientation(), O::Portrait);
    EXPECT_EQ(device.SafeArea(), (RectI{0, 0, 600, 900}));
}

// A browser reports the cut-outs of the page as it is turned now; they are the safe area as
// given, whichever way the page lies, and still turn with a later turn of the screen.
TEST(ScreenDeviceTest, InsetsMeasuredOnTheTurnedScreenAreTakenAsTheyAre) {
    struct Case {
        O request;
        int width, height;
    };
    const Case cases[] = {{O::Portrait, 1080, 2340},
                          {O::PortraitUpsideDown, 1080, 2340},
                          {O::LandscapeLeft, 2340, 1080},
                          {O::LandscapeRight, 2340, 1080}};
    // The order is left, top, right, bottom. Widths lose 10 + 30 and heights 20 + 40, so an
    // upright 1080 by 2340 screen keeps 1040 by 2280 from (10, 20).
    const SafeInsets measured{10, 20, 30, 40};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.request));
        ScreenDevice device(FindDeviceProfile("phone"));
        device.RequestScreenOrientation(c.request);
        // Set after the turn because the insets describe the screen as it lies now; a later
        // request turns them along with it.
        device.SetCurrentInsets(measured);
        EXPECT_EQ(device.CurrentInsets(), measured);
        EXPECT_EQ(device.SafeArea(), (RectI{10, 20, c.width - 40, c.height - 60}));
        // turned upside down, the insets change sides as the screen's own cut-outs do
        const O opposite = c.request == O::Portrait              ? O::PortraitUpsideDown
                           : c.request == O::PortraitUpsideDown ? O::Portrait
                           : c.request == O::LandscapeLeft      ? O::LandscapeRight
                                                                 : O::LandscapeLeft;
        // A half turn swaps left with right and top with bottom, giving 30, 40, 10, 20.
        device.RequestScreenOrientation(opposite);
        EXPECT_EQ(device.CurrentInsets(), (SafeInsets{30, 40, 10, 20}));
    }
}

} // namespace
} // namespace platform
