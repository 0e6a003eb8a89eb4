#pragma once
// The full-size pixels of pictures read from files, for a renderer that draws them from
// copies made at the size they are drawn at: a picture's own pixels are needed only to
// make a copy, or to draw it at its own size or turned. They are let go once a picture
// has not been drawn from them for a few frames, or sooner, least recently used first,
// when the pictures holding them pass a budget (but never those the current frame draws
// from directly: they are drawn again the next frame); a picture is read from its file
// again when a copy is due (a new size, or the screen changed shape).

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace platform {

/// Which pictures hold their full-size pixels, and which of them to let go.
class PictureSources {
public:
    /// Pixels not drawn from for this many frames are let go (half a second at 60 a second).
    static constexpr std::uint64_t kKeepFrames = 30;

    /// Pixels kept for keepFrames frames after their last use, and at most budgetBytes of
    /// them besides the picture last read.
    PictureSources(std::size_t budgetBytes, std::uint64_t keepFrames = kKeepFrames)
        : budget_(budgetBytes), keep_(keepFrames) {}

    /// A picture's full-size pixels are held now (so many bytes of them); answers the other
    /// pictures whose pixels are to be let go now to stay within the budget, least recently
    /// used first (they count as released).
    std::vector<std::uint32_t> Held(std::uint32_t id, std::size_t bytes);
    /// They were used in this frame: drawn from directly, or to make a copy.
    void Used(std::uint32_t id, bool direct);
    /// They are gone (let go, or the picture destroyed).
    void Released(std::uint32_t id);
    /// Ends a frame; answers the pictures whose pixels are to be let go now (they count as
    /// released).
    std::vector<std::uint32_t> EndFrame();

    /// Bytes of full-size pixels held.
    std::size_t Bytes() const { return bytes_; }
    /// Pictures holding them.
    std::size_t Count() const { return held_.size(); }
    /// The most bytes held at once so far.
    std::size_t PeakBytes() const { return peak_; }
    /// The budget in bytes.
    std::size_t Budget() const { return budget_; }
    /// A new budget, kept from the next picture read on.
    void SetBudget(std::size_t budgetBytes) { budget_ = budgetBytes; }

private:
    struct Entry {
        std::size_t bytes = 0;
        std::uint64_t usedFrame = 0;
        std::uint64_t directFrame = ~std::uint64_t{0}; // never drawn from directly
    };
    std::size_t budget_;
    std::uint64_t keep_;
    std::uint64_t frame_ = 0;
    std::unordered_map<std::uint32_t, Entry> held_;
    std::size_t bytes_ = 0, peak_ = 0;
};

} // namespace platform
