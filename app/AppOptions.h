#pragma once
// The game's command line: which device screen to show, where the data and
// asset folders are, and a headless or scripted session that writes
// screenshots instead of opening a window for a player.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace app {

/// What the command line asked for.
struct AppOptions {
    std::string device = "phone";                        ///< a device profile name
    std::optional<std::filesystem::path> dataDir;        ///< the writable data folder
    std::optional<std::filesystem::path> assets;         ///< the packaged assets folder
    bool headless = false;                               ///< no display: offscreen, virtual clock
    std::optional<std::filesystem::path> script;         ///< a scripted session to run
    std::filesystem::path screenshotDir = "screenshots"; ///< where screenshots go
    bool software = false;                               ///< the software renderer in a window
    std::optional<std::uint64_t> seed; ///< picks the deals (none: seeded from the clock)
};

/// Reads the options; nullopt to go on, or the exit code when the program should
/// stop (help shown: 0; a bad option: its message on standard error and a non-zero code).
std::optional<int> ParseAppOptions(int argc, const char* const* argv, AppOptions& options);

} // namespace app
