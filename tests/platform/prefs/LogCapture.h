#pragma once
// Collects the log lines written while it lives (and keeps standard error quiet).

#include "platform/Log.h"

#include <string>
#include <vector>

namespace testutil {

class LogCapture {
public:
    LogCapture() {
        platform::SetLogToStderr(false);
        platform::SetLogSink(
            [this](platform::LogLevel level, std::string_view subsystem, std::string_view text) {
                if (level >= platform::LogLevel::Warning)
                    lines.push_back(std::string(subsystem) + ": " + std::string(text));
            });
    }
    ~LogCapture() {
        platform::SetLogSink({});
        platform::SetLogToStderr(true);
    }
    /// True when some warning or error line contains the text.
    bool Has(const std::string& part) const {
        for (const auto& l : lines)
            if (l.find(part) != std::string::npos)
                return true;
        return false;
    }
    std::vector<std::string> lines;
};

} // namespace testutil
