#include "engine/search/TranspositionTable.h"

#include <algorithm>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace SolitaireEngine::Search {

namespace {

// Entry layout: bits 17..63 fingerprint, bit 16 set on a forgotten entry, bits 7..15
// generation, bits 0..6 rank (recycles used, the place of the deck cursor, or both). A
// forgotten entry keeps its slot, so that the probe runs of other entries stay unbroken, but
// never matches again.
constexpr std::uint64_t kFingerprintMask = ~std::uint64_t{0x1FFFF};
constexpr std::uint64_t kForgottenBit = 0x10000;
constexpr int kGenerationShift = 7;
constexpr std::uint64_t kGenerationMask = 0xFF80;
constexpr std::uint64_t kGenerationCount = 512;
constexpr std::uint64_t kRankMask = 0x7F;
constexpr int kTopRank = TranspositionTable::kTopRank;
static_assert(kTopRank == static_cast<int>(kRankMask));

} // namespace

TranspositionTable::TranspositionTable(std::size_t bytes) {
    std::size_t slots = 4096;
    while (slots * 2 * sizeof(std::uint64_t) <= bytes) {
        slots *= 2;
    }
    // Probes land all over the table: on large pages they cost far fewer address
    // translation misses, so the table is aligned to (and, where the system allows it,
    // asks for) 2 MB pages.
    constexpr std::size_t kPageBytes = std::size_t{2} << 20;
    const std::size_t bytesHeld = slots * sizeof(std::uint64_t);
    const std::size_t rounded = (bytesHeld + kPageBytes - 1) / kPageBytes * kPageBytes;
    slots_.reset(static_cast<std::uint64_t*>(std::aligned_alloc(kPageBytes, rounded)));
    if (!slots_) {
        throw std::bad_alloc();
    }
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    madvise(slots_.get(), rounded, MADV_HUGEPAGE); // only a hint: small pages work too
#endif
    std::fill(slots_.get(), slots_.get() + slots, std::uint64_t{0});
    mask_ = slots - 1;
    limit_ = slots / 10 * 8;
}

void TranspositionTable::Clear() {
    used_ = 0;
    if (++generation_ == kGenerationCount) {
        std::fill(slots_.get(), slots_.get() + mask_ + 1, std::uint64_t{0});
        generation_ = 1;
    }
}

bool TranspositionTable::Enter(std::uint64_t hash, int recyclesUsed) {
    const std::uint64_t fingerprint = hash & kFingerprintMask;
    const std::uint64_t recycles = static_cast<std::uint64_t>(std::min(recyclesUsed, kTopRank));
    const std::uint64_t tag = generation_ << kGenerationShift;
    // The slot index comes from the low bits, the fingerprint from the high ones.
    for (std::size_t index = static_cast<std::size_t>(hash) & mask_;; index = (index + 1) & mask_) {
        std::uint64_t& slot = slots_[index];
        if ((slot & kGenerationMask) != tag) {
            slot = fingerprint | tag | recycles;
            ++used_;
            return false;
        }
        if ((slot & kForgottenBit) == 0 && (slot & kFingerprintMask) == fingerprint) {
            // The top rank stands for any higher one too, so two of them prove nothing.
            if ((slot & kRankMask) <= recycles && (slot & kRankMask) < kRankMask) {
                return true;
            }
            slot = fingerprint | tag | recycles;
            return false;
        }
    }
}

void TranspositionTable::Forget(std::uint64_t hash) {
    const std::uint64_t fingerprint = hash & kFingerprintMask;
    const std::uint64_t tag = generation_ << kGenerationShift;
    for (std::size_t index = static_cast<std::size_t>(hash) & mask_;; index = (index + 1) & mask_) {
        std::uint64_t& slot = slots_[index];
        if ((slot & kGenerationMask) != tag) {
            return;
        }
        if ((slot & kForgottenBit) == 0 && (slot & kFingerprintMask) == fingerprint) {
            slot |= kForgottenBit;
            return;
        }
    }
}

} // namespace SolitaireEngine::Search
