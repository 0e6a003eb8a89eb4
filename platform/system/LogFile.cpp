/*
 * Opens the log in the data folder, first renaming one that has grown too large. The size is
 * measured at start, before SetLogFile opens the file.
 */
#include "platform/system/LogFile.h"

#include "platform/Log.h"

namespace platform {
namespace {
constexpr const char* kLog = "log";
} // namespace

std::filesystem::path StartLogFile(const std::filesystem::path& dataFolder,
                                   std::uintmax_t maxBytes) {
    const auto file = dataFolder / kLogFileName;
    std::error_code ec;
    std::filesystem::create_directories(dataFolder, ec);
    // Only our own file is rotated (a link is refused below, never moved or measured).
    const auto status = std::filesystem::symlink_status(file, ec);
    // A failed file_size returns the largest possible value, which would pass as too big, so ec is
    // tested after it.
    if (std::filesystem::is_regular_file(status) && std::filesystem::file_size(file, ec) > maxBytes &&
        !ec) {
        auto old = file;
        old += ".old";
        // If the rename fails, logging carries on in the same file.
        std::filesystem::rename(file, old, ec);
    }
    std::string error;
    if (!SetLogFile(file, &error)) {
        LogError(kLog, "the log file {} is not written ({}); logging to standard error only",
                 file.string(), error);
        return {};
    }
    return file;
}

void StopLogFile() {
    SetLogFile({});
}

} // namespace platform
