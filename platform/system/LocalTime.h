#pragma once
// The calendar date and time of day of a moment, in the device's time zone.

#include "platform/SystemServices.h"

#include <ctime>

namespace platform {

/// The local date and time of a moment given in seconds since the epoch.
LocalDateTime LocalDateTimeOf(std::time_t moment);

/// The local date and time now.
LocalDateTime LocalDateTimeNow();

} // namespace platform
