#pragma once
// IAudio on SDL_mixer with a single mixing channel. When no audio device can
// be opened the game goes on silently (logged once).

#include "platform/AssetStore.h"
#include "platform/audio/ClipBook.h"
#include "platform/audio/IAudio.h"

#include <memory>
#include <vector>

struct Mix_Chunk;

namespace platform {

/// The audio device, its one channel and the loaded clips.
class SdlAudio : public IAudio {
public:
    /// Opens the audio device (SDL's audio subsystem included); clips are read from assets.
    explicit SdlAudio(const AssetStore& assets);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    /// True when a device was opened (false: everything is silent).
    bool IsOpen() const { return open_; }

    AudioClip LoadClip(const std::string& assetName) override;
    void Play(AudioClip clip) override;
    void Stop() override;
    bool IsPlaying() const override;
    AudioClip Current() const override;

private:
    struct ChunkFree {
        void operator()(Mix_Chunk* chunk) const;
    };

    ClipBook clips_;
    bool subsystem_ = false;
    bool open_ = false;
    std::vector<std::unique_ptr<Mix_Chunk, ChunkFree>> chunks_; // clip id - 1
};

} // namespace platform
