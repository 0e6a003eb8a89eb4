#pragma once
// Folds one more value into a hash seed, for the hashes of cache keys made of
// several fields.

#include <cstddef>

namespace platform {

/// Mixes value into seed (the usual golden-ratio combine).
inline void HashMix(std::size_t& seed, std::size_t value) {
    seed ^= value + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2);
}

} // namespace platform
