#include "engine/Utils.h"

#include <algorithm>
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

void ThreeWordSeeds::generate(std::uint32_t* begin, std::uint32_t* end) const {
    // The standard seed sequence's mixing, step for step, for three words: the places
    // advance and wrap instead of being taken modulo n at every step.
    if (begin == end)
        return;
    const std::size_t n = static_cast<std::size_t>(end - begin);
    std::fill(begin, end, 0x8b8b8b8bu);
    constexpr std::size_t s = 3;
    const std::size_t t = n >= 623 ? 11 : n >= 68 ? 7 : n >= 39 ? 5 : n >= 7 ? 3 : (n - 1) / 2;
    const std::size_t p = (n - t) / 2, q = p + t, m = std::max(s + 1, n);
    auto mix = [](std::uint32_t x) { return x ^ (x >> 27); };
    std::size_t k0 = 0, kp = p % n, kq = q % n, km = n - 1; // k, k + p, k + q, k - 1 (mod n)
    auto advance = [n](std::size_t& i) { i = i + 1 == n ? 0 : i + 1; };
    for (std::size_t k = 0; k < m; ++k) {
        const std::uint32_t r1 = 1664525u * mix(begin[k0] ^ begin[kp] ^ begin[km]);
        std::uint32_t r2 = r1;
        if (k == 0)
            r2 += static_cast<std::uint32_t>(s);
        else if (k <= s)
            r2 += static_cast<std::uint32_t>(k0) + words[k - 1];
        else
            r2 += static_cast<std::uint32_t>(k0);
        begin[kp] += r1;
        begin[kq] += r2;
        begin[k0] = r2;
        advance(k0), advance(kp), advance(kq), advance(km);
    }
    for (std::size_t k = m; k < m + n; ++k) {
        const std::uint32_t r3 = 1566083941u * mix(begin[k0] + begin[kp] + begin[km]);
        const std::uint32_t r4 = r3 - static_cast<std::uint32_t>(k0);
        begin[kp] ^= r3;
        begin[kq] ^= r4;
        begin[k0] = r4;
        advance(k0), advance(kp), advance(kq), advance(km);
    }
}

Utils::Utils() : Utils(TickSeed()) {}

Utils::Utils(std::uint64_t seed) : seedValue(seed) {}

Utils Utils::Small(std::uint64_t seed) {
    Utils source(seed);
    source.small = true;
    return source;
}

Utils Utils::Derive() {
    const std::uint64_t seed = NextSeed();
    return small ? Small(seed) : Utils(seed);
}

std::uint64_t Utils::NextSmall() {
    // splitmix64: a Weyl sequence through the mixer.
    const std::uint64_t x = Mix(seedValue);
    seedValue += 0x9E3779B97F4A7C15ULL;
    return x;
}

std::uint32_t Utils::Next32() {
    if (small) {
        return static_cast<std::uint32_t>(NextSmall() >> 32);
    }
    return static_cast<std::uint32_t>(Random()());
}

std::mt19937& Utils::Random() {
    if (!random) {
        ThreeWordSeeds seq{{static_cast<std::uint32_t>(Mix(seedValue)),
                            static_cast<std::uint32_t>(seedValue >> 32),
                            static_cast<std::uint32_t>(seedValue)}};
        random.emplace(seq);
    }
    return *random;
}

int Utils::NextIndex(int count) {
    if (count <= 0) {
        throw std::out_of_range("no element to choose from");
    }
    // Rejection sampling on the raw 32-bit output keeps the draw uniform and the same on every
    // standard library (std::uniform_int_distribution is not specified bit for bit).
    auto n = static_cast<std::uint32_t>(count);
    if (small) {
        // The multiply-and-shift form of the same rejection: the high half of r * n is the
        // draw, a low half below 2^32 mod n is drawn again; it divides only on that rare path.
        std::uint64_t m = std::uint64_t{Next32()} * n;
        if (static_cast<std::uint32_t>(m) < n) {
            const std::uint32_t threshold = (0u - n) % n;
            while (static_cast<std::uint32_t>(m) < threshold) {
                m = std::uint64_t{Next32()} * n;
            }
        }
        return static_cast<int>(m >> 32);
    }
    std::uint32_t limit = std::uint32_t(0xFFFFFFFFu) - (std::uint32_t(0xFFFFFFFFu) % n);
    std::uint32_t r;
    do {
        r = Next32();
    } while (r >= limit);
    return static_cast<int>(r % n);
}

std::uint64_t Utils::NextSeed() {
    if (small) {
        return NextSmall();
    }
    std::mt19937& engine = Random();
    std::uint64_t hi = engine();
    return (hi << 32) | static_cast<std::uint64_t>(engine());
}

} // namespace SolitaireEngine::Utility
