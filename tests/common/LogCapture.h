#pragma once
// Collects the log lines written while it lives, from a level up (warnings and
// errors unless told), and keeps standard error quiet meanwhile.

#include "platform/Log.h"

#include <algorithm>
#include <string>
#include <vector>

namespace testutil {

class LogCapture {
public:
    explicit LogCapture(platform::LogLevel least = platform::LogLevel::Warning) {
        platform::SetLogToStderr(false);
        platform::SetLogSink([this, least](platform::LogLevel level, std::string_view subsystem,
                                           std::string_view text) {
            if (level < least)
                return;
            lines.push_back(std::string(subsystem) + ": " + std::string(text));
            texts.emplace_back(text);
        });
    }
    ~LogCapture() {
        platform::SetLogSink({});
        platform::SetLogToStderr(true);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// True when some line ("subsystem: text") contains the part.
    bool Has(const std::string& part) const { return Any(lines, part, false); }
    /// True when some line's text (without its subsystem) contains the part.
    bool Mentions(const std::string& part) const { return Any(texts, part, false); }
    /// True when some line's text begins with the start.
    bool Begins(const std::string& start) const { return Any(texts, start, true); }
    /// Forgets what was caught so far.
    void Clear() {
        lines.clear();
        texts.clear();
    }

    std::vector<std::string> lines; ///< "subsystem: text", in the order written
    std::vector<std::string> texts; ///< the same lines' texts alone

private:
    static bool Any(const std::vector<std::string>& list, const std::string& part, bool atStart) {
        return std::any_of(list.begin(), list.end(), [&](const std::string& l) {
            return atStart ? l.rfind(part, 0) == 0 : l.find(part) != std::string::npos;
        });
    }
};

} // namespace testutil
