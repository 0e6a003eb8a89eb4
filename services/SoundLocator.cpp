/*
 * Builds the effects player on a borrowed audio channel and silences that channel when torn down.
 */
#include "services/SoundLocator.h"

#include "platform/AssetStore.h"
#include "platform/Log.h"
#include "platform/audio/IAudio.h"
#include "services/Sound.h"

#include <exception>

namespace services {

SoundLocator::SoundLocator(platform::IAudio& audio, const platform::AssetStore& assets,
                           const storage::GameSettings& settings)
    : audio_(audio) {
    SoundSettings clips;
    try {
        clips = SoundSettings::Load(assets);
    } catch (const std::exception& e) {
        platform::LogError("sound", "{} ({}); the game plays without sound", e.what(),
                           SoundSettings::AssetName);
    }
    // Reached after a failed load too: clips is then still default-built with empty names, so
    // Effects() has an object to return either way.
    sound_ = std::make_unique<Sound>(audio_, std::move(clips), settings);
}

SoundLocator::~SoundLocator() {
    audio_.Stop(); // nothing of the game sounds on after it
}

} // namespace services
