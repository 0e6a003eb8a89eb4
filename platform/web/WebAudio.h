#pragma once
// IAudio on the browser's Web Audio: the packaged clips are decoded by the browser into
// buffers, one source sounds at a time (a new clip cuts off the last, as on the desktop's
// one channel). Browsers keep a page's audio suspended until the player first touches it:
// the context is resumed on the first tap, click or key, and a clip asked for before then is
// dropped rather than sounding late. Decoding runs in the background: a clip asked for while
// its decoding is still under way starts when it is ready, unless another one was asked for
// meanwhile or it is no longer fresh. A page with no Web Audio stays silent (logged once).

#include "platform/AssetStore.h"
#include "platform/audio/ClipBook.h"
#include "platform/audio/IAudio.h"

#include <string>

namespace platform {

/// The page's audio context and its decoded clips.
class WebAudio : public IAudio {
public:
    /// Makes the page's audio context (suspended until the first touch).
    explicit WebAudio(const AssetStore& assets);

    /// False when the browser has no Web Audio (everything is silent).
    bool IsOpen() const { return open_; }

    AudioClip LoadClip(const std::string& assetName) override;
    void Play(AudioClip clip) override;
    void Stop() override;
    bool IsPlaying() const override;
    AudioClip Current() const override;

private:
    ClipBook clips_;
    bool open_ = false;
    std::uint32_t next_ = 1;
};

} // namespace platform
