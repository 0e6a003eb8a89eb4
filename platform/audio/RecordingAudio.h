#pragma once
// An audio channel for tests of the game's sound callers: clips are names,
// every Play is recorded, and the last clip counts as playing until Stop.

#include "platform/audio/IAudio.h"

#include <map>
#include <set>
#include <vector>

namespace platform {

/// IAudio that plays nothing and remembers everything.
class RecordingAudio : public IAudio {
public:
    AudioClip LoadClip(const std::string& assetName) override {
        if (missing.count(assetName))
            return {};
        auto [it, added] = ids_.try_emplace(assetName, static_cast<std::uint32_t>(ids_.size() + 1));
        if (added)
            names_[it->second] = assetName;
        return {it->second};
    }
    void Play(AudioClip clip) override {
        if (!clip)
            return;
        played.push_back(names_.at(clip.id));
        current_ = clip;
    }
    void Stop() override { current_ = {}; }
    bool IsPlaying() const override { return static_cast<bool>(current_); }
    AudioClip Current() const override { return current_; }

    /// The asset name of a clip this double handed out ("" for the empty clip).
    std::string NameOf(AudioClip clip) const {
        auto it = names_.find(clip.id);
        return it == names_.end() ? std::string() : it->second;
    }

    /// Asset names of every clip played, oldest first.
    std::vector<std::string> played;
    /// Asset names that load as the empty clip, as a missing file would.
    std::set<std::string> missing;

private:
    std::map<std::string, std::uint32_t> ids_;
    std::map<std::uint32_t, std::string> names_;
    AudioClip current_;
};

} // namespace platform
