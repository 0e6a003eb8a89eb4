#pragma once
// What the fuzz targets share: the input as text, split into the parts a target reads,
// a quiet log, the packaged assets, and a scratch folder for the readers that read files.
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

/// Keeps the game's log off standard error (a fuzz run would print millions of lines).
inline void QuietLog() {
    platform::SetLogToStderr(false);
}

/// The assets the game ships, read from the source tree.
inline const platform::AssetStore& PackagedAssets() {
    static const platform::AssetStore assets(std::filesystem::path(SOLITAIRE_SOURCE_DIR) /
                                             "assets");
    return assets;
}

/// A fresh folder under the system's temporary folder, made once for the process and
/// removed when it ends normally.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "solitaire-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) {
            std::perror("cannot make a scratch folder");
            std::abort();
        }
        path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    /// Empties the folder, so one input never sees what another left.
    void Clear() const {
        for (const auto& entry : std::filesystem::directory_iterator(path_))
            std::filesystem::remove_all(entry.path());
    }

private:
    std::filesystem::path path_;
};

/// Stops the run with the reason when a reader broke a promise it makes (libFuzzer keeps
/// the input that did it).
inline void Require(bool holds, const char* promise) {
    if (!holds) {
        std::fprintf(stderr, "broken promise: %s\n", promise);
        std::abort();
    }
}

} // namespace fuzz
