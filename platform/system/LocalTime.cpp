/*
 * Converts a moment to local calendar fields through the C library, using its reentrant calls.
 */
#include "platform/system/LocalTime.h"

#include <chrono>

namespace platform {

LocalDateTime LocalDateTimeOf(std::time_t moment) {
    std::tm parts{};
#if defined(_WIN32)
    localtime_s(&parts, &moment);
#else
    localtime_r(&moment, &parts);
#endif
    // tm counts years from 1900 and months from 0, so 125 and 0 become 2025 and 1.
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
            parts.tm_hour,        parts.tm_min,     parts.tm_sec};
}

LocalDateTime LocalDateTimeNow() {
    return LocalDateTimeOf(std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()));
}

} // namespace platform
