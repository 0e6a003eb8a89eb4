#pragma once
// Runs the game for a parsed command line: a window for a player, or a
// headless or scripted session on a virtual clock that writes screenshots.

#include "app/AppOptions.h"

#include <filesystem>

namespace app {

/// Runs the session the options ask for; returns the process exit code.
/// executableDir is where the program lies (to find the assets beside it).
int RunApp(const AppOptions& options, const std::filesystem::path& executableDir);

} // namespace app
