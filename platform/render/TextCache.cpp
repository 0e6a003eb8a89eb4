/*
 * Keeps rendered texts in a recency list, with a hash map pointing into it for lookup. A hit moves
 * to the front, a new entry starts there, and trimming takes from the back. Drop does every
 * removal, so list, map and byte count stay in step.
 */
#include "platform/render/TextCache.h"

#include "platform/HashMix.h"

#include <string_view>

namespace platform {

std::size_t TextRequestHash::operator()(const TextRequest& r) const {
    std::size_t h = std::hash<std::string_view>{}(r.utf8);
    HashMix(h, std::hash<std::string_view>{}(r.font));
    HashMix(h, std::size_t(r.pixelSize));
    HashMix(h, (std::size_t(r.color.r) << 24) | (std::size_t(r.color.g) << 16) |
                   (std::size_t(r.color.b) << 8) | r.color.a);
    HashMix(h, std::size_t(r.wrapWidth));
    HashMix(h, std::size_t(r.align));
    return h;
}

TextCache::TextCache(std::size_t budgetBytes, Release release)
    : budget_(budgetBytes), release_(std::move(release)) {}

TextCache::~TextCache() {
    Clear();
}

std::size_t TextCache::BytesOf(const TextImage& image) {
    // Widening first avoids int overflow; 200 x 50 pixels count as 40000 bytes.
    return std::size_t(image.width) * std::size_t(image.height) * 4;
}

const TextImage* TextCache::Find(const TextRequest& request) {
    auto it = map_.find(request);
    if (it == map_.end()) {
        ++misses_;
        return nullptr;
    }
    ++hits_;
    // Relinks the entry without copying it, so the iterator held in map_ stays valid.
    lru_.splice(lru_.begin(), lru_, it->second);
    return &it->second->image;
}

void TextCache::Insert(const TextRequest& request, const TextImage& image) {
    // emplace would not replace an existing key, so an equal entry is dropped first.
    if (auto old = map_.find(request); old != map_.end())
        Drop(old->second);
    lru_.push_front(Entry{request, image});
    map_.emplace(request, lru_.begin());
    bytes_ += BytesOf(image);
    Trim();
}

void TextCache::SetBudget(std::size_t budgetBytes) {
    budget_ = budgetBytes;
    Trim();
}

void TextCache::Trim() {
    while (bytes_ > budget_ && lru_.size() > 1)
        Drop(std::prev(lru_.end()));
}

void TextCache::Drop(List::iterator it) {
    bytes_ -= BytesOf(it->image);
    if (release_ && it->image.texture)
        release_(it->image.texture);
    // The key is read from the entry itself, so the map is erased before the list.
    map_.erase(it->request);
    lru_.erase(it);
}

void TextCache::Clear() {
    while (!lru_.empty())
        Drop(lru_.begin());
}

} // namespace platform
