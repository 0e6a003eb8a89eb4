#pragma once
// The calendar window: three layouts of the same parts (upright, lying on a long
// screen, lying on a squarer one), the screen logic over them, the orientation
// switch between them and the back key's way out.

#include "daily/CalendarScreen.h"

#include <memory>
#include <string>

namespace platform {
class Node;
}

namespace Calendar {

/// Builds a calendar window named name over the services.
std::unique_ptr<platform::Node> BuildCalendarWindow(const std::string& name,
                                                    const CalendarServices& services);

} // namespace Calendar
