#include "platform/system/LogFile.h"

#include "platform/Log.h"

namespace platform {

std::filesystem::path StartLogFile(const std::filesystem::path& dataFolder,
                                   std::uintmax_t maxBytes) {
    const auto file = dataFolder / kLogFileName;
    std::error_code ec;
    std::filesystem::create_directories(dataFolder, ec);
    const auto size = std::filesystem::file_size(file, ec);
    if (!ec && size > maxBytes) {
        auto old = file;
        old += ".old";
        std::filesystem::rename(file, old, ec);
    }
    SetLogFile(file);
    return file;
}

void StopLogFile() {
    SetLogFile({});
}

} // namespace platform
