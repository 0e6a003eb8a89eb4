#include "app/AppRunner.h"

#include <gtest/gtest.h>

#include "common/TempFolder.h"
#include <filesystem>
#include <fstream>

namespace app {
namespace {

namespace fs = std::filesystem;

TEST(AppRunnerTest, HeadlessRunShowsTheSplashThenTheTableAndKeepsItsRecords) {
    testutil::TempFolder temp;
    AppOptions o;
    o.headless = true;
    o.device = "tablet";
    o.dataDir = temp / "data";
    o.screenshotDir = temp / "shots";
    EXPECT_EQ(RunApp(o, temp.Path()), 0);
    EXPECT_TRUE(fs::exists(temp / "shots/splash.png"));
    EXPECT_TRUE(fs::exists(temp / "shots/start.png"));
    EXPECT_TRUE(fs::exists(temp / "data/prefs.json")) << "the start-up records are saved";
}

TEST(AppRunnerTest, AScriptThatWouldWriteOutsideItsFolderFails) {
    testutil::TempFolder temp;
    std::ofstream(temp / "bad.txt") << "step 1\nscreenshot ../escape\n";
    AppOptions o;
    o.headless = true;
    o.dataDir = temp / "data";
    o.screenshotDir = temp / "shots";
    o.script = temp / "bad.txt";
    EXPECT_EQ(RunApp(o, temp.Path()), 2);
    EXPECT_FALSE(fs::exists(temp / "escape.png"));
}

} // namespace
} // namespace app
