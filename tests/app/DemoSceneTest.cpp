/*
 * Builds the demo scene in a harness and drives it frame by frame, checking that a deal moves a
 * card and drawing then stops, and that the safe area follows a turn of the device. A separate
 * test runs the whole app headless through its options and judges it by exit code and the files it
 * leaves.
 */
#include "app/DemoScene.h"
#include "app/AppRunner.h"
#include "platform/harness/SceneHarness.h"

#include <gtest/gtest.h>

#include "common/TempFolder.h"
#include <filesystem>
#include <fstream>

namespace app {
namespace {

namespace fs = std::filesystem;

class DemoSceneTest : public ::testing::Test {
protected:
    DemoSceneTest() {
        BuildDemoScene(h.GetScene(), h.Host().Device());
        h.StepFrames(2);
    }
    platform::SceneHarness h;
};

TEST_F(DemoSceneTest, DealMovesTheCardsThenTheTableGoesIdle) {
    const platform::Vec2 before = h.ScreenCentre("Card0");
    h.TapNode("DealButton");
    h.StepSeconds(0.5);
    const platform::Vec2 after = h.ScreenCentre("Card0");
    EXPECT_GT(after.x - before.x, 50) << "the first card moved one place to the right";
    EXPECT_GT(after.y - before.y, 50) << "and down the screen";

    // Taken after the half second of the deal, so the 30 frames that follow must add no draw at
    // all.
    const auto drawn = h.Host().Draws();
    h.StepFrames(30);
    EXPECT_EQ(h.Host().Draws(), drawn) << "nothing is drawn once the cards lie still";
}

TEST_F(DemoSceneTest, TheTableStaysInsideTheSafeAreaAsThePhoneTurns) {
    auto area = [&] {
        const platform::Node& n = h.Get("SafeArea");
        const platform::Vec2 c = h.ScreenCentre("SafeArea");
        return std::make_pair(c, n.Size());
    };
    auto [centre, size] = area();
    // 2340 - 132 - 48 leaves 2160, and half of that below the 132 puts the centre at 1212.
    EXPECT_FLOAT_EQ(size.y, 2340 - 132 - 48);
    EXPECT_FLOAT_EQ(centre.y, 132 + (2340 - 132 - 48) / 2.0f);

    h.Host().TurnDevice();
    h.StepFrames(3);
    EXPECT_EQ(h.GetScene().ScreenSize().x, 2340) << "the demo follows the way it is held";
    std::tie(centre, size) = area();
    // The same 2160 and 1212 now lie along x, as the long side has turned.
    EXPECT_FLOAT_EQ(size.x, 2340 - 132 - 48);
    EXPECT_FLOAT_EQ(centre.x, 132 + (2340 - 132 - 48) / 2.0f);
}

TEST(AppRunnerTest, HeadlessRunWritesItsScreenshotAndABadScriptFails) {
    testutil::TempFolder temp;
    const fs::path dir = temp / "run";
    fs::remove_all(dir);
    AppOptions o;
    o.headless = true;
    o.device = "tablet";
    o.dataDir = dir / "data";
    o.screenshotDir = dir / "shots";
    EXPECT_EQ(RunApp(o, dir), 0);
    EXPECT_TRUE(fs::exists(dir / "shots" / "start.png"));
    EXPECT_TRUE(fs::exists(dir / "data")) << "the data folder is made";

    // The unnamed stream closes at the end of this statement, so the script is complete on disk
    // before RunApp reads it.
    std::ofstream(dir / "bad.txt") << "step 1\nscreenshot ../escape\n";
    o.script = dir / "bad.txt";
    EXPECT_EQ(RunApp(o, dir), 2);
    // From the shots folder, "../escape" would land here, directly in the run folder.
    EXPECT_FALSE(fs::exists(dir / "escape.png"));
    fs::remove_all(dir);
}

} // namespace
} // namespace app
