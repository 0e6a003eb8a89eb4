#pragma once
// The game's log file in the data folder. A log grown past its limit is
// renamed to ".old" at start (replacing the previous old one), so the folder
// never fills up.

#include <cstdint>
#include <filesystem>

namespace platform {

/// The log file's name in the data folder.
inline constexpr const char* kLogFileName = "solitaire.log";

/// Starts appending every log line to the data folder's log file; returns its path, or an
/// empty path (and an error line to the other outputs) when it cannot be written or is a link.
std::filesystem::path StartLogFile(const std::filesystem::path& dataFolder,
                                   std::uintmax_t maxBytes = 1u << 20);

/// Stops writing the log file (it is closed).
void StopLogFile();

} // namespace platform
