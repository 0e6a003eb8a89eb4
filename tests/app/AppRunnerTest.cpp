/*
 * Runs the application through RunApp and judges it by its return code, the files it leaves and
 * what it writes to standard error. Each test points the data folder into its own temporary
 * folder, so no run sees another's records.
 */
#include "app/AppRunner.h"

#include <gtest/gtest.h>

#include "common/TempFolder.h"
#include <filesystem>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // script before RunApp reads it.
    std::ofstream(temp / "bad.txt") << "step 1\nscreenshot ../escape\n";
    AppOptions o;
    o.headless = true;
    o.dataDir = temp / "data";
    o.screenshotDir = temp / "shots";
    o.script = temp / "bad.txt";
    EXPECT_EQ(RunApp(o, temp.Path()), 2);
    // From the shots folder, ../escape would land here, directly in temp.
    EXPECT_FALSE(fs::exists(temp / "escape.png"));
}

/// Unsets environment variables for one scope and puts them back after it.
class UnsetEnvironment {
public:
    explicit UnsetEnvironment(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            const char* value = std::getenv(name);
            // The value is copied before unsetenv, which may invalidate getenv's pointer. nullopt
            // marks a variable that was not set, so the destructor leaves it unset instead of
            // making it empty.
            saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
            ::unsetenv(name);
        }
    }
    ~UnsetEnvironment() {
        for (const auto& [name, value] : saved_)
            if (value)
                ::setenv(name.c_str(), value->c_str(), 1);
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(AppRunnerTest, AWindowWithNoDisplayToShowItOnSaysSoAndFails) {
    testutil::TempFolder temp;
    // Needs a name to live until the test ends; an unnamed temporary would restore the variables
    // before RunApp starts.
    const UnsetEnvironment noDisplay{"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"};
    AppOptions o;
    o.dataDir = temp / "data";
    testing::internal::CaptureStderr();
    const int code = RunApp(o, temp.Path());
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 1);
    EXPECT_NE(said.find("no display"), std::string::npos) << said;
    EXPECT_NE(said.find("--headless"), std::string::npos) << said;
}

} // namespace
} // namespace app
