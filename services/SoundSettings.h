#pragma once
// The packaged record naming every sound clip: eight lists (one clip of a list
// is picked at random each time) and ten single clips, by asset name.

#include "platform/json/JsonRecord.h"

#include <string>
#include <vector>

namespace platform {
class AssetStore;
}

namespace services {

/// The clips of the game, by asset name ("sounds/foley_0").
struct SoundSettings {
    /// The name of the packaged record.
    static constexpr const char* AssetName = "settings/SoundSettings";

    /// The record as packaged; raises "Asset can't found" when it is missing, and
    /// std::runtime_error with the reason when a member is not a name or a list of names.
    static SoundSettings Load(const platform::AssetStore& assets);

    std::vector<std::string> shift, foley, creack, up, down, error, win, claps; ///< lists
    std::string buttonClick, destroyTwoCard, destroyKCard, missCard, clearRowCard; ///< singles
    std::string startNew, touchCard, undoCard, drawCard, hintCard;                 ///< singles
};

SOLITAIRE_JSON_RECORD(SoundSettings, shift, foley, creack, up, down, error, win, claps, buttonClick,
                      destroyTwoCard, destroyKCard, missCard, clearRowCard, startNew, touchCard,
                      undoCard, drawCard, hintCard)

} // namespace services
