#pragma once
// The celebration's track shapes: 81 closed polygons in the unit square, read
// once from the settings asset "AnimationSettings".

#include "platform/scene/Vec2.h"

#include <map>
#include <string>
#include <vector>

namespace platform {
class AssetStore;
}

namespace table {

/// A closed polygon in the unit square (after the last point it returns to the first).
using Track = std::vector<platform::Vec2>;

/// The track shapes by name.
class AnimationSettings {
public:
    static constexpr const char* AssetName = "settings/AnimationSettings";
    /// The number of shapes the asset holds.
    static constexpr std::size_t kTrackCount = 81;

    /// Reads the shapes; raises "Asset can't found" when the asset is missing and
    /// storage::StoredDataError naming the shape (and the point) when one is missing, not a
    /// list of points, or has a point outside the unit square.
    static const AnimationSettings& Load(const platform::AssetStore& assets);
    /// The loaded shapes; raises "Asset can't found" before Load.
    static const AnimationSettings& Instance();
    /// True once loaded.
    static bool HasInstance();
    /// Uses these shapes (tests).
    static void SetInstance(AnimationSettings settings);

    /// Parses the asset's text.
    static AnimationSettings Parse(const std::string& json);
    /// The shape of this name; an unknown name answers an empty track.
    const Track& Get(const std::string& name) const;
    /// Every shape by name.
    const std::map<std::string, Track>& All() const { return tracks_; }

private:
    std::map<std::string, Track> tracks_;
};

/// The shape names in their order.
const std::vector<std::string>& TrackNames();

} // namespace table
