/*
 * Plays one clip at a time through SDL_mixer. A clip's id is its position in chunks_ plus one, and
 * chunks are freed only in the destructor, so an id keeps its meaning for the object's life.
 * Without an open device, LoadClip passes on no decoder, Play and Stop do nothing and IsPlaying is
 * false.
 */
#include "platform/sdl/SdlAudio.h"

#include "platform/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace platform {
namespace {

constexpr const char* kLog = "audio";
constexpr int kChannel = 0;

} // namespace

void SdlAudio::ChunkFree::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

SdlAudio::SdlAudio(const AssetStore& assets) : clips_(assets) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        LogWarning(kLog, "no audio ({}); the game stays silent", SDL_GetError());
        return;
    }
    // Set before the device is opened, so the destructor shuts the subsystem down even when
    // opening fails.
    subsystem_ = true;
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        LogWarning(kLog, "cannot open an audio device ({}); the game stays silent", Mix_GetError());
        return;
    }
    open_ = true;
    Mix_AllocateChannels(1);
}

SdlAudio::~SdlAudio() {
    if (open_) {
        // Playback stops first, so no chunk is freed while it sounds, and the chunks go before the
        // mixer closes.
        Mix_HaltChannel(-1);
        chunks_.clear();
        Mix_CloseAudio();
    }
    chunks_.clear();
    if (subsystem_) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

AudioClip SdlAudio::LoadClip(const std::string& assetName) {
    if (!open_)
        return clips_.Load(assetName, nullptr);
    return clips_.Load(assetName, [this](const std::filesystem::path& path) {
        AudioClip clip;
        if (Mix_Chunk* chunk = Mix_LoadWAV(path.string().c_str())) {
            chunks_.emplace_back(chunk);
            // The size after the push: the first chunk gets id 1, and Play subtracts one again.
            clip.id = static_cast<std::uint32_t>(chunks_.size());
        } else {
            LogError(kLog, "cannot decode {}: {}", path.string(), Mix_GetError());
        }
        return clip;
    });
}

void SdlAudio::Play(AudioClip clip) {
    if (!open_ || !clip || clip.id > chunks_.size())
        return;
    // one channel: whatever sounds now is cut off, the new clip starts from its beginning
    Mix_HaltChannel(kChannel);
    if (Mix_PlayChannel(kChannel, chunks_[clip.id - 1].get(), 0) < 0)
        LogError(kLog, "cannot play a clip: {}", Mix_GetError());
}

void SdlAudio::Stop() {
    if (open_)
        Mix_HaltChannel(kChannel);
}

bool SdlAudio::IsPlaying() const {
    return open_ && Mix_Playing(kChannel) != 0;
}

AudioClip SdlAudio::Current() const {
    if (!IsPlaying())
        return {};
    // SDL_mixer can still return a channel's last chunk after it has ended, which is why IsPlaying
    // is asked first.
    const Mix_Chunk* chunk = Mix_GetChunk(kChannel);
    for (std::size_t i = 0; i < chunks_.size(); ++i)
        if (chunks_[i].get() == chunk)
            return {static_cast<std::uint32_t>(i + 1)};
    return {};
}

} // namespace platform
