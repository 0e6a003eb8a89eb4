#pragma once
// The clips an audio channel has loaded, by asset name: each sound asset is found and
// decoded once, and a missing or undecodable one is kept as the empty clip (logged once).

#include "platform/AssetStore.h"
#include "platform/audio/IAudio.h"

#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace platform {

/// Loaded clips by asset name.
class ClipBook {
public:
    /// Decodes the file of a sound asset into a clip; the empty clip when it cannot.
    using Decoder = std::function<AudioClip(const std::filesystem::path& file)>;

    explicit ClipBook(const AssetStore& assets) : assets_(assets) {}

    /// The clip of assetName, decoded on first use (with no decoder: the empty clip, as for
    /// a channel with no device).
    AudioClip Load(const std::string& assetName, const Decoder& decode);

private:
    const AssetStore& assets_;
    std::map<std::string, AudioClip> byName_; // failures kept as the empty clip
};

} // namespace platform
