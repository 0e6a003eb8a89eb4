#include "platform/Log.h"

#include <cstdio>
#include <fstream>

namespace platform {
namespace {

struct LogState {
    LogLevel level = LogLevel::Info;
    bool toStderr = true;
    std::ofstream file;
    std::function<void(LogLevel, std::string_view, std::string_view)> sink;
};

LogState& State() {
    static LogState state;
    return state;
}

const char* LevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "?";
}

} // namespace

void LogWrite(LogLevel level, std::string_view subsystem, std::string_view text) {
    LogState& s = State();
    if (s.sink)
        s.sink(level, subsystem, text);
    if (level < s.level)
        return;
    const std::string line = fmt::format("[{}] {}: {}\n", LevelName(level), subsystem, text);
    if (s.toStderr)
        std::fputs(line.c_str(), stderr);
    if (s.file.is_open()) {
        s.file << line;
        s.file.flush();
    }
}

void SetLogLevel(LogLevel level) { State().level = level; }

void SetLogFile(const std::filesystem::path& path) {
    LogState& s = State();
    if (s.file.is_open())
        s.file.close();
    if (!path.empty())
        s.file.open(path, std::ios::app);
}

void SetLogSink(std::function<void(LogLevel, std::string_view, std::string_view)> sink) {
    State().sink = std::move(sink);
}

void SetLogToStderr(bool on) { State().toStderr = on; }

} // namespace platform
