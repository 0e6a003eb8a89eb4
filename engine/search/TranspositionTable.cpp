#include "engine/search/TranspositionTable.h"

#include <algorithm>

namespace SolitaireEngine::Search {

namespace {

// Entry layout: bits 13..63 fingerprint, bit 12 set on a forgotten entry, bits 2..11
// generation, bits 0..1 recycles used. A forgotten entry keeps its slot, so that the probe
// runs of other entries stay unbroken, but never matches again.
constexpr std::uint64_t kFingerprintMask = ~std::uint64_t{0x1FFF};
constexpr std::uint64_t kForgottenBit = 0x1000;
constexpr std::uint64_t kGenerationMask = 0xFFC;
constexpr std::uint64_t kGenerationCount = 1024;

} // namespace

TranspositionTable::TranspositionTable(std::size_t bytes) {
    std::size_t slots = 4096;
    while (slots * 2 * sizeof(std::uint64_t) <= bytes) {
        slots *= 2;
    }
    slots_.assign(slots, 0);
    mask_ = slots - 1;
    limit_ = slots / 10 * 8;
}

void TranspositionTable::Clear() {
    used_ = 0;
    if (++generation_ == kGenerationCount) {
        std::fill(slots_.begin(), slots_.end(), 0);
        generation_ = 1;
    }
}

bool TranspositionTable::Enter(std::uint64_t hash, int recyclesUsed) {
    const std::uint64_t fingerprint = hash & kFingerprintMask;
    const std::uint64_t recycles = static_cast<std::uint64_t>(std::min(recyclesUsed, 3));
    const std::uint64_t tag = generation_ << 2;
    // The slot index comes from the low bits, the fingerprint from the high ones.
    for (std::size_t index = static_cast<std::size_t>(hash) & mask_;; index = (index + 1) & mask_) {
        std::uint64_t& slot = slots_[index];
        if ((slot & kGenerationMask) != tag) {
            slot = fingerprint | tag | recycles;
            ++used_;
            return false;
        }
        if ((slot & kForgottenBit) == 0 && (slot & kFingerprintMask) == fingerprint) {
            if ((slot & 3) <= recycles) {
                return true;
            }
            slot = fingerprint | tag | recycles;
            return false;
        }
    }
}

void TranspositionTable::Forget(std::uint64_t hash) {
    const std::uint64_t fingerprint = hash & kFingerprintMask;
    const std::uint64_t tag = generation_ << 2;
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
