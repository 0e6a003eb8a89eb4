/*
 * Sends each log line to up to three outputs: a sink, standard error and a file opened for
 * appending. The settings live in one shared state that the setters change and LogWrite reads on
 * each call. The sink gets the separate parts before the level filter, while the other two get the
 * formatted line after it.
 */
#include "platform/Log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#if __has_include(<fcntl.h>) && __has_include(<unistd.h>)
#include <fcntl.h>
#include <unistd.h>
#define SOLITAIRE_HAVE_NOFOLLOW 1
#endif

namespace platform {
namespace {

struct LogState {
    LogLevel level = LogLevel::Info;
    bool toStderr = true;
    std::FILE* file = nullptr;
    std::function<void(LogLevel, std::string_view, std::string_view)> sink;
};

LogState& State() {
    // Built on first use, so logging from another file's static initialiser finds it ready.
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

// Opens the file to append to, never through a link: a log file that is a link to a file
// elsewhere is refused.
std::FILE* OpenToAppend(const std::filesystem::path& path) {
#ifdef SOLITAIRE_HAVE_NOFOLLOW
    // O_NOFOLLOW makes the open itself fail with ELOOP when the last path component is a link, so
    // no separate test is needed.
    const int fd =
        ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
    std::FILE* f = fd >= 0 ? ::fdopen(fd, "a") : nullptr;
    // fdopen takes over the descriptor only when it succeeds; otherwise it has to be closed here.
    if (fd >= 0 && !f)
        ::close(fd);
    return f;
#else
    std::error_code ec;
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(path, ec))) {
        // Set by hand so that SetLogFile gives the same reason for a link on either branch.
        errno = ELOOP;
        return nullptr;
    }
    return std::fopen(path.c_str(), "a");
#endif
}

} // namespace

void LogWrite(LogLevel level, std::string_view subsystem, std::string_view text) {
    LogState& s = State();
    // Comes before the level test, so the sink receives Debug lines even at the default Info
    // level.
    if (s.sink)
        s.sink(level, subsystem, text);
    if (level < s.level)
        return;
    const std::string line = fmt::format("[{}] {}: {}\n", LevelName(level), subsystem, text);
    if (s.toStderr)
        std::fputs(line.c_str(), stderr);
    if (s.file) {
        std::fputs(line.c_str(), s.file);
        std::fflush(s.file);
    }
}

void SetLogLevel(LogLevel level) { State().level = level; }

bool SetLogFile(const std::filesystem::path& path, std::string* error) {
    LogState& s = State();
    // The old file is closed before the new one is tried, so a failed open leaves no log file, not
    // the earlier one.
    if (s.file)
        std::fclose(s.file);
    s.file = nullptr;
    if (path.empty())
        return true;
    s.file = OpenToAppend(path);
    if (!s.file && error)
        *error = errno == ELOOP ? std::string("it is a link") : std::strerror(errno);
    return s.file != nullptr;
}

void SetLogSink(std::function<void(LogLevel, std::string_view, std::string_view)> sink) {
    State().sink = std::move(sink);
}

void SetLogToStderr(bool on) { State().toStderr = on; }

} // namespace platform
