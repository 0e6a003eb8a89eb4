/*
 * Exercises how a DataFolder picks its root, prepares it, maps names to paths and deletes files,
 * mostly on real temporary folders. The removal tests share a fixture that builds a new tree for
 * each test, with links leading out of it, and they check both the return value and what is left
 * on disk. Refusals are also looked for in captured log lines, so a LogCapture must be alive
 * before the call it watches.
 */
#include "platform/system/DataFolder.h"

#include "common/LogCapture.h"
#include "common/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using platform::DataFolder;
namespace fs = std::filesystem;

// An empty option path counts as not given, just like a null or empty environment string, so the
// last case falls through to "env".
TEST(DataFolderChooseTest, OptionBeatsEnvironmentBeatsPlatformDefault) {
    auto platformDefault = [] { return fs::path("pref"); };
    EXPECT_EQ(DataFolder::Choose(fs::path("opt"), "env", platformDefault), "opt");
    EXPECT_EQ(DataFolder::Choose(std::nullopt, "env", platformDefault), "env");
    EXPECT_EQ(DataFolder::Choose(std::nullopt, "", platformDefault), "pref");
    EXPECT_EQ(DataFolder::Choose(std::nullopt, nullptr, platformDefault), "pref");
    EXPECT_EQ(DataFolder::Choose(fs::path(), "env", platformDefault), "env");
}

TEST(DataFolderTest, AFileInThePlaceOfTheFolderIsReportedWithTheRightReason) {
    testutil::TempFolder temp;
    std::ofstream(temp / "data") << "not a folder";
    // The folder itself is a file, and a folder asked for below a file.
    for (const fs::path& root : {temp / "data", temp / "data" / "inner"}) {
        // The expected text is built from the error code because the wording of message() depends
        // on the standard library and platform.
        const std::string expected = std::make_error_code(std::errc::not_a_directory).message();
        std::string why;
        EXPECT_FALSE(DataFolder(root).Ensure(&why)) << root;
        EXPECT_EQ(why, expected) << root;
        // Without a caller to take the reason, the log carries it.
        testutil::LogCapture log;
        EXPECT_FALSE(DataFolder(root).Ensure()) << root;
        EXPECT_TRUE(log.Mentions(expected)) << root;
        EXPECT_FALSE(log.Mentions("Success")) << root;
    }
    // Neither level of fresh/inner exists beforehand, and the sentinel text shows that success
    // leaves the caller's string alone.
    std::string why = "untouched";
    EXPECT_TRUE(DataFolder(temp / "fresh" / "inner").Ensure(&why));
    EXPECT_EQ(why, "untouched");
}

TEST(DataFolderTest, FileInsideTakesOnlyNamesThatStayInTheFolder) {
    DataFolder data("/data");
    EXPECT_EQ(data.FileInside("OneCardData.txt"), fs::path("/data/OneCardData.txt"));
    EXPECT_EQ(data.FileInside("sub/x.txt"), fs::path("/data/sub/x.txt"));
    // "sub/../../x" goes one level down and two up, so it ends above the folder. "./x" and "sub/"
    // would not leave it but are refused too.
    for (const char* bad : {"", "..", "../x.txt", "sub/../../x", "/etc/passwd", "./x", "sub/"})
        EXPECT_FALSE(data.FileInside(bad)) << bad;
}

// A data folder next to an "outside" folder, with links from one into the other.
class DataFolderRemoveTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(root / "data" / "sub");
        fs::create_directories(root / "outside");
        for (const char* f : {"data/a.txt", "data/noext", "data/prefs.json", "data/sub/deep.txt",
                              "outside/victim.txt"})
            std::ofstream(root / f) << "x";
        fs::create_symlink(root / "outside" / "victim.txt", root / "data" / "link.txt");
        fs::create_directory_symlink(root / "outside", root / "data" / "escape");
    }
    testutil::TempFolder root;
    testutil::LogCapture log;
    // Members are initialised in declaration order, so root must stay above data. SetUp runs
    // later, which means this object is built before its folder exists on disk.
    DataFolder data{root / "data"};
};

TEST_F(DataFolderRemoveTest, RefusesEverythingOutsideTheFolder) {
    const fs::path refused[] = {
        root / "outside" / "victim.txt",                 // plainly elsewhere
        root / "data" / ".." / "outside" / "victim.txt", // climbing out
        "../outside/victim.txt",                         // relative, climbing out
        root / "data" / "escape" / "victim.txt",         // through a linked folder
        root / "data",                                   // the folder itself
        root / "data" / "sub",                           // a sub-folder
        root / "data" / ".",
    };
    for (const auto& p : refused) {
        // Cleared for each path so that every refusal has to log its own line; otherwise the first
        // message would satisfy all later checks.
        log.lines.clear();
        EXPECT_FALSE(data.RemoveFile(p)) << p;
        EXPECT_FALSE(log.lines.empty()) << p;
    }
    EXPECT_TRUE(fs::exists(root / "outside" / "victim.txt"));
    EXPECT_TRUE(fs::exists(root / "data" / "sub" / "deep.txt"));
}

TEST_F(DataFolderRemoveTest, RemovesFilesAndLinksInsideButNeverALinksTarget) {
    EXPECT_TRUE(data.RemoveFile("a.txt"));
    EXPECT_TRUE(data.RemoveFile(root / "data" / "sub" / "deep.txt"));
    EXPECT_TRUE(data.RemoveFile(root / "data" / "link.txt"));
    EXPECT_FALSE(fs::exists(root / "data" / "a.txt"));
    // symlink_status looks at the link itself. Plain exists would follow it and also report false
    // for a link left dangling.
    EXPECT_FALSE(fs::exists(fs::symlink_status(root / "data" / "link.txt")));
    EXPECT_TRUE(fs::exists(root / "outside" / "victim.txt"));
}

TEST_F(DataFolderRemoveTest, ResetRemovesTopLevelFilesExceptTheKeptOnes) {
    // Of the six top-level entries, prefs.json is kept and the real folder sub is passed over,
    // which leaves four.
    EXPECT_EQ(data.RemoveAllFiles({"prefs.json"}), 4); // a.txt, noext and the two links
    EXPECT_TRUE(fs::exists(root / "data" / "prefs.json"));
    EXPECT_FALSE(fs::exists(root / "data" / "a.txt"));
    EXPECT_FALSE(fs::exists(root / "data" / "noext"));
    EXPECT_TRUE(fs::exists(root / "data" / "sub" / "deep.txt"));
    EXPECT_TRUE(fs::exists(root / "outside" / "victim.txt")); // links go, never their targets
}

} // namespace
