#pragma once
// Every sound clip the game packages: the settings field it fills, its asset
// name, the longest it may run, and the recipe that makes it. The sound maker
// writes exactly this list; the sound settings record names its clips.

#include "tools/sound/Wave.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace sound {

class Rng;

/// The loudness every clip is levelled to: its loudest 50 ms at this RMS ...
inline constexpr double kTargetDb = -16.0;
/// ... give or take this much ...
inline constexpr double kToleranceDb = 1.0;
/// ... and no sample above this.
inline constexpr double kCeilingDb = -1.0;

/// One clip of the game.
struct SoundEntry {
    std::string field;       ///< the sound settings field ("foley", "touchCard")
    int variant = -1;        ///< index in the field's list; -1 for a single clip
    std::string name;        ///< asset name, e.g. "sounds/foley_0"
    std::string kind;        ///< what it sounds like ("card slide")
    double maxSeconds = 1.5; ///< the longest it may last
    std::function<Wave(Rng&, int variant)> make; ///< the recipe
};

/// Every clip, lists first then the single clips, in the settings record's field order.
std::vector<SoundEntry> BuildSoundCatalog();

/// Makes one clip from the run's seed: the recipe, edges faded, levelled.
Wave MakeClip(const SoundEntry& entry, std::uint64_t seed);

/// The sound settings record naming every clip of the catalogue.
nlohmann::ordered_json MakeSoundSettings(const std::vector<SoundEntry>& catalog);

/// The file of an asset name below the sounds folder ("foley_0.wav").
std::string SoundFileOf(const std::string& assetName);

/// Writes every clip into folder; returns how many were written.
int WriteSounds(const std::vector<SoundEntry>& catalog, std::uint64_t seed,
                const std::filesystem::path& folder);

} // namespace sound
