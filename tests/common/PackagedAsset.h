#pragma once
// The packaged settings assets as the game ships them, and copies of them with one value
// replaced, for the tests of what a reader does with a damaged value.

#include "platform/AssetStore.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace testutil {

/// The text of a packaged asset ("settings/ImageSettings").
inline std::string PackagedText(const std::string& assetName) {
    return platform::AssetStore(std::filesystem::path(SOLITAIRE_SOURCE_DIR) / "assets")
        .ReadText(assetName);
}

/// The packaged asset's text with the value at a JSON pointer ("/Star/3/0") replaced.
inline std::string PackagedWith(const std::string& assetName, const std::string& pointer,
                                const nlohmann::json& value) {
    nlohmann::json asset = nlohmann::json::parse(PackagedText(assetName));
    asset[nlohmann::json::json_pointer(pointer)] = value;
    return asset.dump();
}

/// An assets folder under folder that is the packaged one but for one file ("settings/
/// ImageSettings.json"): that file holds content, or is missing when content is nullopt. The
/// other files are links to the packaged ones. Returns the new assets folder.
inline std::filesystem::path AssetsWith(const std::filesystem::path& folder,
                                        const std::string& file,
                                        const std::optional<std::string>& content) {
    namespace fs = std::filesystem;
    const fs::path packaged = fs::path(SOLITAIRE_SOURCE_DIR) / "assets";
    const fs::path root = folder / "assets";
    for (const auto& entry : fs::recursive_directory_iterator(packaged)) {
        const fs::path rel = entry.path().lexically_relative(packaged);
        if (entry.is_directory())
            fs::create_directories(root / rel);
        else if (rel != fs::path(file))
            fs::create_symlink(entry.path(), root / rel);
    }
    if (content) {
        fs::create_directories((root / file).parent_path());
        std::ofstream(root / file, std::ios::binary) << *content;
    }
    return root;
}

} // namespace testutil
