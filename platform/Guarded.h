#pragma once
// Runs one dispatch (an event, a step, a callback) so that nothing it throws
// leaves the frame: the text is logged with the subsystem's prefix and the
// game goes on with the next dispatch.

#include "platform/Log.h"

#include <exception>
#include <string_view>

namespace platform {

/// Calls fn; an exception it throws is logged as "what: text" and goes no further.
template <typename Fn> void Guarded(std::string_view subsystem, const char* what, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        LogError(subsystem, "{}: {}", what, e.what());
    } catch (...) {
        LogError(subsystem, "{}: unknown exception", what);
    }
}

} // namespace platform
