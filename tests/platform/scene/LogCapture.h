#pragma once
// Collects log lines for the length of a test and keeps standard error quiet.

#include "platform/Log.h"

#include <string>
#include <vector>

namespace platform::testing {

/// Records every log line while it lives.
class LogCapture {
public:
    LogCapture() {
        SetLogToStderr(false);
        SetLogSink([this](LogLevel level, std::string_view subsystem, std::string_view text) {
            if (level >= LogLevel::Warning)
                lines.push_back(std::string(subsystem) + ": " + std::string(text));
        });
    }
    ~LogCapture() {
        SetLogSink({});
        SetLogToStderr(true);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines;
};

} // namespace platform::testing
