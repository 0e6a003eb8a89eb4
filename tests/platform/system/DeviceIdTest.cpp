/*
 * Checks that a device id is created on first use, read back afterwards, and still supplied when
 * its file is damaged or cannot be written.
 */
#include "platform/system/DeviceId.h"

#include "common/LogCapture.h"
#include "common/TempFolder.h"
#include "platform/prefs/AtomicFile.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

namespace fs = std::filesystem;

TEST(DeviceIdTest, IsMadeOnceAndKept) {
    testutil::TempFolder folder;
    const std::string id = platform::LoadOrMakeDeviceId(folder.Path());
    EXPECT_TRUE(platform::IsDeviceId(id)) << id;
    EXPECT_EQ(platform::LoadOrMakeDeviceId(folder.Path()), id);

    testutil::TempFolder other;
    EXPECT_NE(platform::LoadOrMakeDeviceId(other.Path()), id);
}

TEST(DeviceIdTest, ADamagedFileIsKeptAsideAndReplaced) {
    testutil::LogCapture log;
    // An empty file, upper-case hex digits, 31 digits followed by other text, and bytes that are
    // not text all count as damaged.
    for (const std::string& damaged :
         {std::string(""), std::string("0123456789abcdef0123456789ABCDEF"),
          std::string("0123456789abcdef0123456789abcde&name=x"), std::string("\xff\xfe")}) {
        // A new folder for each value means the file set aside gets the suffix 1 every time.
        testutil::TempFolder folder;
        // The unnamed stream closes at the end of this statement, so the bytes are on disk before
        // the id is loaded.
        std::ofstream(folder / platform::kDeviceIdFileName, std::ios::binary) << damaged;
        const std::string id = platform::LoadOrMakeDeviceId(folder.Path());
        EXPECT_TRUE(platform::IsDeviceId(id)) << id;
        EXPECT_EQ(platform::LoadOrMakeDeviceId(folder.Path()), id);
        std::string error;
        auto aside = fs::path(folder / platform::kDeviceIdFileName).string() + ".unreadable-1";
        EXPECT_EQ(platform::ReadWholeFile(aside, error), damaged);
    }
    EXPECT_TRUE(log.Has("damaged"));
}

TEST(DeviceIdTest, AFolderThatCannotBeWrittenStillGivesAnIdForThisRun) {
    testutil::TempFolder folder;
    std::ofstream(folder / "file") << "x"; // a file where the folder should be
    testutil::LogCapture log;
    EXPECT_TRUE(platform::IsDeviceId(platform::LoadOrMakeDeviceId(folder / "file")));
    EXPECT_TRUE(log.Has("this run only"));
}

} // namespace
