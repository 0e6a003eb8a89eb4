#include "engine/Utils.h"

#include <atomic>
#include <chrono>
#include <stdexcept>

namespace SolitaireEngine::Utility {

namespace {

// splitmix64: spreads a seed over all bits so nearby seeds give unrelated streams.
std::uint64_t Mix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

std::uint64_t TickSeed() {
    static std::atomic<std::uint64_t> made{0};
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                  std::chrono::steady_clock::now().time_since_epoch())
                  .count();
    // Several sources made in the same millisecond must still differ.
    return static_cast<std::uint64_t>(ms) ^ Mix(made.fetch_add(1) + 1);
}

} // namespace

Utils::Utils() : Utils(TickSeed()) {}

Utils::Utils(std::uint64_t seed) {
    std::seed_seq seq{static_cast<std::uint32_t>(Mix(seed)), static_cast<std::uint32_t>(seed >> 32),
                      static_cast<std::uint32_t>(seed)};
    random.seed(seq);
}

int Utils::NextIndex(int count) {
    if (count <= 0) {
        throw std::out_of_range("no element to choose from");
    }
    // Rejection sampling on the raw 32-bit output keeps the draw uniform and the same on every
    // standard library (std::uniform_int_distribution is not specified bit for bit).
    auto n = static_cast<std::uint32_t>(count);
    std::uint32_t limit = std::uint32_t(0xFFFFFFFFu) - (std::uint32_t(0xFFFFFFFFu) % n);
    std::uint32_t r;
    do {
        r = static_cast<std::uint32_t>(random());
    } while (r >= limit);
    return static_cast<int>(r % n);
}

std::uint64_t Utils::NextSeed() {
    std::uint64_t hi = random();
    return (hi << 32) | static_cast<std::uint64_t>(random());
}

} // namespace SolitaireEngine::Utility
