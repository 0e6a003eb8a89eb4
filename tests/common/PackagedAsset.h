#pragma once
// The packaged settings assets as the game ships them, and copies of them with one value
// replaced, for the tests of what a reader does with a damaged value.

#include "platform/AssetStore.h"

#include <nlohmann/json.hpp>

#include <filesystem>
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

} // namespace testutil
