#pragma once
// The game's log: one line per event with a level and a subsystem prefix,
// written to standard error and, once a file is set, to a log file.

#include <fmt/format.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

/// Writes one line "[level] subsystem: text".
void LogWrite(LogLevel level, std::string_view subsystem, std::string_view text);

/// Lines below this level are dropped (Info by default).
void SetLogLevel(LogLevel level);

/// Also appends every line to this file (empty path: stop writing a file). A file that cannot
/// be opened, or is a link (never followed), is not written: false, with the reason in error.
bool SetLogFile(const std::filesystem::path& path, std::string* error = nullptr);

/// Receives every line as well; tests use it to see what was logged. Empty: none.
void SetLogSink(std::function<void(LogLevel, std::string_view subsystem, std::string_view text)> sink);

/// Standard error output on or off (tests keep it quiet).
void SetLogToStderr(bool on);

template <typename... Args>
void LogDebug(std::string_view subsystem, fmt::format_string<Args...> f, Args&&... args) {
    LogWrite(LogLevel::Debug, subsystem, fmt::format(f, std::forward<Args>(args)...));
}
template <typename... Args>
void LogInfo(std::string_view subsystem, fmt::format_string<Args...> f, Args&&... args) {
    LogWrite(LogLevel::Info, subsystem, fmt::format(f, std::forward<Args>(args)...));
}
template <typename... Args>
void LogWarning(std::string_view subsystem, fmt::format_string<Args...> f, Args&&... args) {
    LogWrite(LogLevel::Warning, subsystem, fmt::format(f, std::forward<Args>(args)...));
}
template <typename... Args>
void LogError(std::string_view subsystem, fmt::format_string<Args...> f, Args&&... args) {
    LogWrite(LogLevel::Error, subsystem, fmt::format(f, std::forward<Args>(args)...));
}

} // namespace platform
