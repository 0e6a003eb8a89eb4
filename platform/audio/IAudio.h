#pragma once
// Short sound clips on one channel: starting a clip stops whatever is
// playing, so effects never overlap. Clips are sound assets loaded by name.

#include <cstdint>
#include <string>

namespace platform {

/// A loaded clip; the empty clip (id 0) plays nothing.
struct AudioClip {
    std::uint32_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const AudioClip&) const = default;
};

/// The game's one audio channel.
class IAudio {
public:
    virtual ~IAudio() = default;
    /// Loads a sound asset ("sounds/click") once and keeps it; the empty clip (and one log line)
    /// when it is missing or cannot be decoded.
    virtual AudioClip LoadClip(const std::string& assetName) = 0;
    /// Stops the clip playing and plays this one from its start; nothing for the empty clip.
    virtual void Play(AudioClip clip) = 0;
    /// Stops the clip playing, if any.
    virtual void Stop() = 0;
    /// True while a clip is sounding.
    virtual bool IsPlaying() const = 0;
    /// The clip sounding now; the empty clip when the channel is quiet.
    virtual AudioClip Current() const = 0;
};

} // namespace platform
