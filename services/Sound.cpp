/*
 * Maps a game sound to a clip name and plays it when the player has sound on. Play reads the
 * setting at each call, so a switch takes effect with the next sound. Some sounds have one fixed
 * clip, others draw from a list through pick_, and an empty name means silence.
 */
#include "services/Sound.h"

#include "platform/audio/IAudio.h"
#include "storage/GameSettings.h"

#include <memory>
#include <random>

namespace services {

using game::GameSound;

Sound::Sound(platform::IAudio& audio, SoundSettings clips, const storage::GameSettings& settings,
             Pick pick)
    : audio_(audio), clips_(std::move(clips)), settings_(settings), pick_(std::move(pick)) {
    if (!pick_) {
        auto engine = std::make_shared<std::mt19937>(std::random_device{}());
        // The engine is shared because a std::function may be copied; copies then continue one
        // random sequence. Both bounds are inclusive, so a count of 3 draws 0, 1 or 2.
        pick_ = [engine](int count) {
            return std::uniform_int_distribution<int>(0, count - 1)(*engine);
        };
    }
}

std::string Sound::Drawn(const std::vector<std::string>& list) {
    // Must come before the draw: a count of 0 would ask the distribution for the invalid range 0
    // to -1.
    if (list.empty())
        return {};
    const int i = pick_(static_cast<int>(list.size()));
    // A supplied pick may answer out of range; for three clips, -1 or 3 falls back to the first.
    return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(i)]
                                                       : list.front();
}

std::string Sound::ClipOf(GameSound sound) {
    switch (sound) {
    case GameSound::TouchCard:
        return clips_.touchCard;
    case GameSound::MissCard:
        return clips_.missCard;
    case GameSound::CardFound:
        return clips_.destroyKCard;
    case GameSound::HintCard:
        return clips_.hintCard;
    case GameSound::UndoCard:
        return clips_.undoCard;
    case GameSound::ButtonClick:
        return clips_.buttonClick;
    case GameSound::StartNew:
        return clips_.startNew;
    case GameSound::Up:
        return Drawn(clips_.up);
    case GameSound::Down:
        return Drawn(clips_.down);
    case GameSound::Win:
        return Drawn(clips_.win);
    case GameSound::Claps:
        return Drawn(clips_.claps);
    case GameSound::Shift:
    case GameSound::Foley:
    case GameSound::Creack:
    case GameSound::Error:
        return {}; // their clips are packaged, but these effects stay silent
    }
    return {};
}

void Sound::Play(GameSound sound) {
    if (!settings_.isSoundSet)
        return;
    const std::string name = ClipOf(sound);
    if (name.empty())
        return;
    // an unloadable clip comes back empty (logged once by the audio) and plays nothing
    audio_.Play(audio_.LoadClip(name));
}

} // namespace services
