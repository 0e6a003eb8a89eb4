/*
 * Answers the game's system calls from the browser and the C library; the device id is looked up
 * in memory, then in localStorage, then through the data folder.
 */
#include "platform/web/WebSystem.h"

#include "platform/Log.h"
#include "platform/system/DeviceId.h"
#include "platform/system/LocalTime.h"
#include "platform/web/LocalStorage.h"

#include <emscripten/emscripten.h>

// clang-format off
EM_JS(int, solitaire_open_url, (const char* url), {
    try {
        // window.open gives null when the browser blocks the new tab, which becomes 0.
        return window.open(UTF8ToString(url), "_blank") ? 1 : 0;
    } catch (e) {
        return 0;
    }
});
// clang-format on

namespace platform {

WebSystem::WebSystem(std::filesystem::path dataFolder)
    : dataFolder_(std::move(dataFolder)), random_(std::random_device{}()) {}

LocalDateTime WebSystem::Now() const {
    return LocalDateTimeNow();
}

std::int64_t WebSystem::TickMs() const {
    return static_cast<std::int64_t>(emscripten_get_now());
}

int WebSystem::RandomRange(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive)
        return minInclusive;
    // The distribution includes both ends, hence the minus one: (0, 3) draws 0, 1 or 2, while (3,
    // 3) has already returned 3 above.
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(random_);
}

std::string WebSystem::DeviceUniqueIdentifier() {
    if (!deviceId_.empty())
        return deviceId_;
    // A kept value that fails IsDeviceId is passed over and then overwritten below.
    if (std::optional<std::string> kept = web::ReadLocal(kDeviceIdKey); kept && IsDeviceId(*kept))
        return deviceId_ = *kept;
    deviceId_ = LoadOrMakeDeviceId(dataFolder_);
    web::WriteLocal(kDeviceIdKey, deviceId_);
    return deviceId_;
}

bool WebSystem::OpenUrl(const std::string& url) {
    if (solitaire_open_url(url.c_str()))
        return true;
    LogWarning("system", "the browser did not open a link");
    return false;
}

void WebSystem::MoveToBackground() {
    LogInfo("system", "a page stays where it is; leaving is the browser's");
}

} // namespace platform
