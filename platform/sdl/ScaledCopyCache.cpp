/*
 * Finds, makes and drops scaled copies through a list in order of last use and a map from key to
 * list node. Find moves an entry to the front, Trim takes from the back and Drop removes from
 * both, so list and map hold the same keys. bytes_ and copies_ count only entries that have a
 * copy; a key seen once has an entry but no pixels.
 */
#include "platform/sdl/ScaledCopyCache.h"

#include "platform/HashMix.h"

#include <iterator>

namespace platform {

std::size_t ScaledCopyKeyHash::operator()(const ScaledCopyKey& key) const {
    std::size_t h = key.texture;
    for (int v : {key.src.x, key.src.y, key.src.w, key.src.h, key.width, key.height})
        HashMix(h, std::size_t(std::uint32_t(v)));
    return h;
}

ScaledCopyCache::ScaledCopyCache(std::size_t budgetBytes, Make make, Release release,
                                 std::size_t firstUseBytes)
    : budget_(budgetBytes), firstUseBytes_(firstUseBytes), make_(std::move(make)),
      release_(std::move(release)) {}

ScaledCopyCache::~ScaledCopyCache() {
    Clear();
}

std::size_t ScaledCopyCache::BytesOf(const ScaledCopyKey& key) {
    return std::size_t(key.width) * std::size_t(key.height) * 4;
}

TextureHandle ScaledCopyCache::Find(const ScaledCopyKey& key) {
    auto it = map_.find(key);
    if (it == map_.end()) {
        lru_.push_front(Entry{key, {}, frame_});
        it = map_.emplace(key, lru_.begin()).first;
        // The new entry is at the front, so Trim cannot drop it and the iterator stays valid.
        Trim();
        // A 256 by 256 copy takes 262144 bytes, exactly the default limit, so it is made at once.
        if (BytesOf(key) > firstUseBytes_)
            return {}; // seen once; made if it comes again
    } else {
        lru_.splice(lru_.begin(), lru_, it->second);
        it->second->frame = frame_;
    }
    Entry& entry = *it->second;
    // A copy bigger than the whole budget is never made. When make_ fails, the entry stays empty
    // and the next Find tries again.
    if (!entry.copy && BytesOf(key) <= budget_) {
        entry.copy = make_(key);
        if (entry.copy) {
            bytes_ += BytesOf(key);
            ++copies_;
            Trim();
        }
    }
    return entry.copy;
}

void ScaledCopyCache::Trim() {
    // The newest entry always stays: it is the one about to be drawn. Past the budget, the
    // oldest goes unless this frame or the last drew it (then so they did every newer one).
    while (lru_.size() > 1 && (lru_.size() > kMaxEntries ||
                               (bytes_ > budget_ && !(framed_ && lru_.back().frame + 1 >= frame_))))
        Drop(std::prev(lru_.end()));
}

void ScaledCopyCache::EndFrame() {
    framed_ = true;
    ++frame_;
    Trim();
}

void ScaledCopyCache::Drop(List::iterator it) {
    if (it->copy) {
        bytes_ -= BytesOf(it->key);
        --copies_;
        if (release_)
            release_(it->copy);
    }
    // The map goes first, because the key is read from the list node that is erased next.
    map_.erase(it->key);
    lru_.erase(it);
}

void ScaledCopyCache::Forget(std::uint32_t texture) {
    for (auto it = lru_.begin(); it != lru_.end();) {
        // Taken before Drop, which may erase the node.
        auto next = std::next(it);
        if (it->key.texture == texture)
            Drop(it);
        it = next;
    }
}

void ScaledCopyCache::SetBudget(std::size_t budgetBytes) {
    budget_ = budgetBytes;
    Trim();
}

void ScaledCopyCache::Clear() {
    while (!lru_.empty())
        Drop(lru_.begin());
}

} // namespace platform
