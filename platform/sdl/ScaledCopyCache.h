#pragma once
// Pictures kept ready at the size they are drawn at, for a renderer that scales
// in software: a picture drawn scaled every frame (a card, a panel piece, the
// table's background) costs a scaled blend per pixel each time, while a copy of
// the right size is only blended. A small copy is made on its first use (making it
// costs less than one scaled draw); a large one from its second use on, so a large
// picture that grows or shrinks frame by frame never floods the store. Entries are
// dropped least recently used first once the pixels they hold pass a budget. Once its
// frames are counted (EndFrame), never one the current or the last frame has drawn: what
// a frame shows stays whole (dropped, it would be made again the next frame), so the
// store holds the budget or the last two frames' copies, whichever is more.

#include "platform/render/Renderer.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <unordered_map>

namespace platform {

/// Which picture, which region of it and what size on screen.
struct ScaledCopyKey {
    std::uint32_t texture = 0;
    RectI src;
    int width = 0, height = 0;
    bool operator==(const ScaledCopyKey&) const = default;
};

/// A hash of a ScaledCopyKey.
struct ScaledCopyKeyHash {
    std::size_t operator()(const ScaledCopyKey& key) const;
};

/// Least-recently-used store of scaled copies with a byte budget.
class ScaledCopyCache {
public:
    /// Makes the copy for a key (an empty handle when it cannot).
    using Make = std::function<TextureHandle(const ScaledCopyKey&)>;
    /// Frees the copy of an entry the cache drops.
    using Release = std::function<void(TextureHandle)>;

    /// Copies up to this many bytes are made on their first use.
    static constexpr std::size_t kFirstUseBytes = 256u << 10;

    /// A cache holding at most budgetBytes of pixels (4 bytes each); copies of up to
    /// firstUseBytes are made on their first use, larger ones on their second.
    ScaledCopyCache(std::size_t budgetBytes, Make make, Release release,
                    std::size_t firstUseBytes = kFirstUseBytes);
    ~ScaledCopyCache();
    ScaledCopyCache(const ScaledCopyCache&) = delete;
    ScaledCopyCache& operator=(const ScaledCopyCache&) = delete;

    /// The copy for a key, made when it is due and kept after (empty before, or when it
    /// cannot be made).
    TextureHandle Find(const ScaledCopyKey& key);
    /// Drops every entry made from a texture (it is being destroyed).
    void Forget(std::uint32_t texture);
    /// Drops every entry.
    void Clear();
    /// Ends a frame. From the first call on, the copies a frame draws stay until the end of
    /// the next one at least, past the budget if need be.
    void EndFrame();
    /// A new budget; the least recently used copies beyond it are dropped now.
    void SetBudget(std::size_t budgetBytes);

    /// The budget in bytes of pixels.
    std::size_t Budget() const { return budget_; }
    /// Number of copies made and kept.
    std::size_t Copies() const { return copies_; }
    /// Bytes of pixels held.
    std::size_t Bytes() const { return bytes_; }

private:
    struct Entry {
        ScaledCopyKey key;
        TextureHandle copy;      // empty while the key was seen only once
        std::uint64_t frame = 0; // the frame it was last found in
    };
    using List = std::list<Entry>;
    void Drop(List::iterator it);
    void Trim();
    static std::size_t BytesOf(const ScaledCopyKey& key);

    static constexpr std::size_t kMaxEntries = 4096; // copies and keys seen once
    std::size_t budget_;
    std::size_t firstUseBytes_;
    Make make_;
    Release release_;
    List lru_; // most recent first
    std::unordered_map<ScaledCopyKey, List::iterator, ScaledCopyKeyHash> map_;
    std::size_t bytes_ = 0;
    std::size_t copies_ = 0;
    std::uint64_t frame_ = 0;
    bool framed_ = false; // EndFrame is called: the copies of the last two frames stay
};

} // namespace platform
