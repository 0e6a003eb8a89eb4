/*
 * Answers repeated requests for a sound from a map, running the decoder only for names not yet
 * stored.
 */
#include "platform/audio/ClipBook.h"

#include "platform/Log.h"

namespace platform {

AudioClip ClipBook::Load(const std::string& assetName, const Decoder& decode) {
    if (auto it = byName_.find(assetName); it != byName_.end())
        return it->second;
    AudioClip clip;
    if (decode) {
        try {
            clip = decode(assets_.SoundPath(assetName));
        } catch (const AssetNotFound& e) {
            LogError("audio", "sound \"{}\": {}", assetName, e.what());
        }
    }
    // A first call without a decoder also settles the name as empty.
    byName_[assetName] = clip;
    return clip;
}

} // namespace platform
