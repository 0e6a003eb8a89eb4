#pragma once
// What the fuzz targets share: the input as text, split into the parts a target reads,
// a quiet log, the packaged assets, and emptying the scratch folder of the readers that
// read files.
//
// A target whose reader takes several texts (a table and its companion, the three keys of
// a saved game) splits its input at every line "~~": "table\n~~\ncompanion".

#include "platform/AssetStore.h"
#include "platform/Log.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

/// The input bytes as one string.
inline std::string Text(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

/// The first `count` parts of text split at "\n~~\n"; missing parts are empty and the last
/// part keeps any further separators.
inline std::vector<std::string> Parts(std::string_view text, std::size_t count) {
    static constexpr std::string_view kSeparator = "\n~~\n";
    std::vector<std::string> parts;
    while (parts.size() + 1 < count) {
        const auto at = text.find(kSeparator);
        if (at == std::string_view::npos)
            break;
        parts.emplace_back(text.substr(0, at));
        text.remove_prefix(at + kSeparator.size());
    }
    parts.emplace_back(text);
    parts.resize(count);
    return parts;
}

/// The assets the game ships, read from the source tree.
inline const platform::AssetStore& PackagedAssets() {
    static const platform::AssetStore assets(std::filesystem::path(SOLITAIRE_SOURCE_DIR) /
                                             "assets");
    return assets;
}

/// Empties a folder, so that one input never sees what another left in it.
inline void ClearFolder(const std::filesystem::path& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        std::filesystem::remove_all(entry.path());
}

/// Stops the run with the reason when a reader broke a promise it makes (libFuzzer keeps
/// the input that did it).
inline void Require(bool holds, const char* promise) {
    if (!holds) {
        std::fprintf(stderr, "broken promise: %s\n", promise);
        std::abort();
    }
}

} // namespace fuzz

/// Run once before the first input: the game's log stays off standard error (a run would
/// print millions of lines), and SDL, where a target reaches it, has no display or sound.
/// Each target is one source file, so this is defined once per program.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    platform::SetLogToStderr(false);
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return 0;
}
