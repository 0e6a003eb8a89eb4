#pragma once
// Every sound effect of the game on the one audio channel: an effect names a
// clip (or a list to pick from at random), starting it cuts off whatever
// sounds, and nothing plays while the sound setting is off.

#include "game/ISoundPlayer.h"
#include "services/SoundSettings.h"

#include <functional>
#include <string>

namespace platform {
class IAudio;
}

namespace storage {
class GameSettings;
}

namespace services {

/// The game's sound effects.
class Sound : public game::ISoundPlayer {
public:
    /// Picks an index in 0..count-1 for a list's clip.
    using Pick = std::function<int(int count)>;

    /// Effects on audio (which must outlive this) with the clips of clips, silent while
    /// settings.isSoundSet is off; pick draws a list's clip (none: a uniform draw).
    Sound(platform::IAudio& audio, SoundSettings clips, const storage::GameSettings& settings,
          Pick pick = {});

    /// Plays the effect's clip from its start, replacing the one sounding; nothing while
    /// sound is off or for the effects that have no clip (Shift, Foley, Creack, Error).
    void Play(game::GameSound sound) override;

    /// The asset name the effect plays ("" for a silent one); a list's clip is drawn.
    std::string ClipOf(game::GameSound sound);

private:
    std::string Drawn(const std::vector<std::string>& list);

    platform::IAudio& audio_;
    SoundSettings clips_;
    const storage::GameSettings& settings_;
    Pick pick_;
};

} // namespace services
