/*
 * Turns command lines into an AppOptions and checks the defaults, each option's field and the exit
 * code for bad input or help. The tests go through Parse, where an empty result means the program
 * may carry on and a number means it stops with that code.
 */
#include "app/AppOptions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace app {
namespace {

// Puts a program name in front, since argv[0] is not an option by convention; {"--help"} thus
// arrives with a count of 2.
std::optional<int> Parse(std::vector<const char*> args, AppOptions& o) {
    args.insert(args.begin(), "solitaire");
    return ParseAppOptions(int(args.size()), args.data(), o);
}

TEST(AppOptionsTest, DefaultsShowThePhoneInAWindow) {
    AppOptions o;
    EXPECT_FALSE(Parse({}, o));
    EXPECT_EQ(o.device, "phone");
    EXPECT_FALSE(o.headless);
    EXPECT_FALSE(o.script);
    EXPECT_FALSE(o.dataDir);
    EXPECT_EQ(o.screenshotDir, "screenshots");
    EXPECT_FALSE(o.seed);
}

TEST(AppOptionsTest, EveryOptionIsRead) {
    const std::string dir = std::filesystem::path(SOLITAIRE_SOURCE_DIR).string();
    const std::string script = dir + "/CMakeLists.txt"; // any existing file will do
    AppOptions o;
    EXPECT_FALSE(Parse({"--device", "tablet", "--data-dir", "/tmp/d", "--assets", dir.c_str(),
                        "--headless", "--script", script.c_str(), "--screenshot-dir", "shots",
                        "--software", "--seed", "42"},
                       o));
    EXPECT_EQ(o.device, "tablet");
    EXPECT_EQ(o.dataDir, std::filesystem::path("/tmp/d"));
    EXPECT_EQ(o.assets, std::filesystem::path(dir));
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.script, std::filesystem::path(script));
    EXPECT_EQ(o.screenshotDir, "shots");
    EXPECT_TRUE(o.software);
    EXPECT_EQ(o.seed, 42u);
}

TEST(AppOptionsTest, BadValuesStopWithAnErrorAndHelpStopsCleanly) {
    const std::vector<std::vector<const char*>> bad = {
        {"--device", "watch"},
        {"--script", "/no/such/script.txt"},
        {"--assets", "/no/such/folder"},
        {"--frobnicate"},
        {"--seed", "-3"},
        {"--seed", "soon"},
    };
    for (const auto& args : bad) {
        AppOptions o;
        const std::optional<int> code = Parse(args, o);
        // An empty optional has to end the test here, because reading *code below would be
        // undefined.
        ASSERT_TRUE(code) << args[0];
        EXPECT_NE(*code, 0) << args[0];
    }
    AppOptions o;
    // An empty optional does not equal 0, so this also proves that help stops the run.
    EXPECT_EQ(Parse({"--help"}, o), 0);
}

} // namespace
} // namespace app
