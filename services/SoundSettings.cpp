/*
 * Turns the packaged JSON record into a SoundSettings, raising with the converter's reason when no
 * usable record comes out of it.
 */
#include "services/SoundSettings.h"

#include "platform/AssetStore.h"

#include <stdexcept>

namespace services {

SoundSettings SoundSettings::Load(const platform::AssetStore& assets) {
    std::string error;
    std::optional<SoundSettings> s =
        platform::FromJsonValue<SoundSettings>(assets.ReadSettings(AssetName), &error);
    if (!s)
        throw std::runtime_error("SoundSettings: unusable record: " + error);
    return *s;
}

} // namespace services
