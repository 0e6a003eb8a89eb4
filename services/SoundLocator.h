#pragma once
// Keeps the audio channel and the sound effects alive for the whole run, from
// the application's start to its end, whatever screen is up.

#include <memory>

namespace platform {
class AssetStore;
class IAudio;
} // namespace platform

namespace storage {
class GameSettings;
}

namespace services {

class Sound;

/// The run's audio channel and its sound effects.
class SoundLocator {
public:
    /// Effects on audio (which must outlive this) with the packaged clips. A missing or
    /// damaged sound record is logged and the game runs silent rather than not at all.
    SoundLocator(platform::IAudio& audio, const platform::AssetStore& assets,
                 const storage::GameSettings& settings);
    ~SoundLocator();
    SoundLocator(const SoundLocator&) = delete;
    SoundLocator& operator=(const SoundLocator&) = delete;

    /// The sound effects.
    Sound& Effects() const { return *sound_; }
    /// The audio channel.
    platform::IAudio& Audio() const { return audio_; }

private:
    platform::IAudio& audio_;
    std::unique_ptr<Sound> sound_;
};

} // namespace services
