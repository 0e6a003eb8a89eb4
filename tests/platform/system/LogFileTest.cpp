/*
 * Checks that a log already over its size limit is moved to a ".old" file and that new lines start
 * a new one.
 */
#include "platform/system/LogFile.h"

#include "common/TempFolder.h"
#include "platform/Log.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

TEST(LogFileTest, LinesGoToTheDataFolderAndAnOverlongLogIsRotated) {
    testutil::TempFolder folder;
    {
        // The inner scope closes the stream, putting all 200 bytes on disk before StartLogFile
        // applies its limit of 100.
        std::ofstream big(folder / platform::kLogFileName);
        big << std::string(200, 'o');
    }
    platform::SetLogToStderr(false);
    const auto file = platform::StartLogFile(folder.Path(), 100);
    platform::LogWarning("test", "line {}", 1);
    platform::StopLogFile();
    platform::SetLogToStderr(true);

    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "[warning] test: line 1");
    EXPECT_EQ(std::filesystem::file_size(folder / (std::string(platform::kLogFileName) + ".old")),
              200u);
}

} // namespace
