/*
 * Keeps the size and last-use frame of each picture's pixels and answers with the ids to let go;
 * freeing the pixels themselves is left to the caller.
 */
#include "platform/sdl/PictureSources.h"

#include <algorithm>

namespace platform {

std::vector<std::uint32_t> PictureSources::Held(std::uint32_t id, std::size_t bytes) {
    // A picture read again replaces its old entry, so its bytes are not counted twice.
    Released(id);
    std::vector<std::uint32_t> out;
    // With 60 bytes held, 50 coming and a budget of 100, the sum is 110, so the oldest goes.
    while (bytes_ + bytes > budget_) {
        auto oldest = held_.end();
        for (auto it = held_.begin(); it != held_.end(); ++it)
            if (it->second.directFrame != frame_ &&
                (oldest == held_.end() || it->second.usedFrame < oldest->second.usedFrame))
                oldest = it;
        if (oldest == held_.end())
            break; // all drawn from directly this frame
        out.push_back(oldest->first);
        bytes_ -= oldest->second.bytes;
        held_.erase(oldest);
    }
    held_[id] = Entry{bytes, frame_};
    bytes_ += bytes;
    peak_ = std::max(peak_, bytes_);
    return out;
}

void PictureSources::Used(std::uint32_t id, bool direct) {
    if (auto it = held_.find(id); it != held_.end()) {
        it->second.usedFrame = frame_;
        if (direct)
            it->second.directFrame = frame_;
    }
}

void PictureSources::Released(std::uint32_t id) {
    if (auto it = held_.find(id); it != held_.end()) {
        bytes_ -= it->second.bytes;
        held_.erase(it);
    }
}

std::vector<std::uint32_t> PictureSources::EndFrame() {
    ++frame_;
    // With keep_ at 30, pixels last used in frame 10 go when frame_ reaches 41. Ids are gathered
    // first because Released erases from the map being walked.
    std::vector<std::uint32_t> idle;
    for (const auto& [id, entry] : held_)
        if (frame_ - entry.usedFrame > keep_)
            idle.push_back(id);
    for (std::uint32_t id : idle)
        Released(id);
    return idle;
}

} // namespace platform
