#pragma once
// Rendered texts kept for reuse, so a text that does not change is rasterised
// once. Entries are dropped least recently used first once the pixels they
// hold pass a budget; the newest entry always stays.

#include "platform/render/Renderer.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <unordered_map>

namespace platform {

/// A hash of everything that decides how a text looks.
struct TextRequestHash {
    std::size_t operator()(const TextRequest& r) const;
};

/// Least-recently-used store of rendered texts with a byte budget.
class TextCache {
public:
    /// Called with the texture of every entry the cache drops.
    using Release = std::function<void(TextureHandle)>;

    /// A cache holding at most budgetBytes of pixels (4 bytes each).
    TextCache(std::size_t budgetBytes, Release release);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    /// The rendering of an equal request, or null; counts a hit or a miss.
    const TextImage* Find(const TextRequest& request);
    /// Keeps a new rendering, dropping the oldest entries beyond the budget.
    void Insert(const TextRequest& request, const TextImage& image);
    /// Drops every entry.
    void Clear();
    /// A new budget; the least recently used entries beyond it are dropped now (the newest
    /// always stays).
    void SetBudget(std::size_t budgetBytes);

    /// The budget in bytes of pixels.
    std::size_t Budget() const { return budget_; }
    /// Number of entries.
    std::size_t Count() const { return map_.size(); }
    /// Bytes of pixels held.
    std::size_t Bytes() const { return bytes_; }
    /// Lookups answered from the cache.
    std::uint64_t Hits() const { return hits_; }
    /// Lookups that found nothing.
    std::uint64_t Misses() const { return misses_; }

private:
    struct Entry {
        TextRequest request;
        TextImage image;
    };
    using List = std::list<Entry>;
    void Drop(List::iterator it);
    void Trim();
    static std::size_t BytesOf(const TextImage& image);

    std::size_t budget_;
    Release release_;
    List lru_; // most recent first
    std::unordered_map<TextRequest, List::iterator, TextRequestHash> map_;
    std::size_t bytes_ = 0;
    std::uint64_t hits_ = 0, misses_ = 0;
};

} // namespace platform
