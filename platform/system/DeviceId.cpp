/*
 * Keeps one random id per data folder. LoadOrMakeDeviceId returns the stored text if IsDeviceId
 * accepts it; otherwise it moves the bad file aside, makes a new id and writes that in its place.
 */
#include "platform/system/DeviceId.h"

#include "platform/Log.h"
#include "platform/prefs/AtomicFile.h"

#include <fmt/format.h>

#include <random>

namespace platform {
namespace {

constexpr const char* kLog = "device";

std::string MakeDeviceId() {
    std::random_device device;
    std::string id;
    // Four 32-bit values of eight digits give 32. The zero padding keeps the length fixed: 0x2a
    // becomes "0000002a".
    for (int i = 0; i < 4; ++i)
        id += fmt::format("{:08x}", static_cast<std::uint32_t>(device()));
    return id;
}

} // namespace

bool IsDeviceId(const std::string& text) {
    if (text.size() != 32)
        return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    return true;
}

std::string LoadOrMakeDeviceId(const std::filesystem::path& dataFolder) {
    const auto file = dataFolder / kDeviceIdFileName;
    if (RemoveStaleTemp(file))
        LogWarning(kLog, "removed {} left by an unfinished write", TempPathFor(file).string());
    std::error_code ec;
    // Does not follow links, so a link whose target is gone still counts as present and goes
    // through the damaged-file path.
    if (std::filesystem::exists(std::filesystem::symlink_status(file, ec))) {
        std::string error;
        auto text = ReadWholeFile(file, error);
        if (text) {
            // The file is written with a newline after the id, which would make 33 characters and
            // fail the length check.
            while (!text->empty() && (text->back() == '\n' || text->back() == '\r'))
                text->pop_back();
            if (IsDeviceId(*text))
                return *text;
            error = "not a device id";
        }
        LogError(kLog, "device id file {} is damaged ({}); making a new id", file.string(), error);
        // From here error holds the reason the move failed; the reason for the damage is already
        // logged.
        if (auto aside = MoveAside(file, error))
            LogWarning(kLog, "damaged device id kept as {}", aside->string());
        else
            LogError(kLog, "{}", error);
    }
    const std::string id = MakeDeviceId();
    std::string error;
    if (!WriteFileAtomically(file, id + "\n", error))
        LogError(kLog, "cannot keep the device id, it lasts this run only: {}", error);
    return id;
}

} // namespace platform
